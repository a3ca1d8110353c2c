/*
 * Opens a trace file and binds a line trace to it. The stream member is declared before the trace,
 * so it is open before the trace is built on it.
 */
#include "link/trace_file.h"

namespace lumivox {

TraceFile::TraceFile(const std::filesystem::path& path, const std::string& program, Host& host)
    : file(path, std::ios::binary | std::ios::trunc), trace(file, program, host.wallClock(), host.monotonicMicros()) {}

std::unique_ptr<TraceFile> openTraceFile(const std::filesystem::path& path, const std::string& program, Host& host) {
  auto traceFile = std::make_unique<TraceFile>(path, program, host);
  // A stream that failed to open gives nullptr; openStartTrace turns that into the refusal.
  if (!traceFile->file) return nullptr;
  return traceFile;
}

}  // namespace lumivox
