#pragma once

#include <unistd.h>

#include <fstream>

namespace lumivox::bench {

// Kibibytes of this process's memory that are resident now.
inline long residentKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace lumivox::bench
