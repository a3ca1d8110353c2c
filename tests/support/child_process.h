#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace lumivox::testing {

// What a finished program left behind.
struct ChildRun {
  int exitCode = -1;  // -1 when it had to be killed
  double seconds = 0;
  long maxRssKiB = 0;
  std::string out;
  std::string err;
};

// Runs a program to its end with standard output and error in files beside `scratch`; kills it after
// `patience`, so that a hang fails the test instead of stopping the run.
ChildRun runToEnd(const std::vector<std::string>& argv, const std::filesystem::path& scratch,
                  std::chrono::seconds patience);

// A program that runs until it is stopped, e.g. the display emulator.
class BackgroundProcess {
 public:
  BackgroundProcess(const std::vector<std::string>& argv, const std::filesystem::path& outFile);
  ~BackgroundProcess();
  BackgroundProcess(const BackgroundProcess&) = delete;
  BackgroundProcess& operator=(const BackgroundProcess&) = delete;

  bool running() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  // Sends SIGTERM and waits for the end.
  void stop();

 private:
  pid_t pid_ = -1;
};

}  // namespace lumivox::testing
