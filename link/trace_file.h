#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "common/host.h"
#include "link/line_trace.h"

namespace lumivox {

// The trace of the line in a file, as the programs' --trace asks for it.
struct TraceFile {
  TraceFile(const std::filesystem::path& path, const std::string& program, Host& host);
  TraceFile(const TraceFile&) = delete;
  TraceFile& operator=(const TraceFile&) = delete;

  std::ofstream file;
  LineTrace trace;
};

// A new trace file at path (an existing one is replaced); nullptr when it cannot be written
// (link_texts::traceFileNotWritten says so).
std::unique_ptr<TraceFile> openTraceFile(const std::filesystem::path& path, const std::string& program, Host& host);

}  // namespace lumivox
