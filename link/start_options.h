#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "common/host.h"
#include "common/message.h"
#include "link/trace_file.h"

namespace lumivox {

// What both programs take from their command line for the line, checked alike.

// The exit code of either program after a wrong command line or a trace file it cannot write.
inline constexpr int ExitUsage = 2;

// --adapter-delay-ms N: whole milliseconds from 0 to 1000, else nothing.
std::optional<int> adapterDelayMillisOf(const std::string& text);

// --trace FILE, opened before the program starts: the trace, or why the program refuses to start (a trace asked
// for and not written would be missed only when the support request goes out).
struct StartTrace {
  std::unique_ptr<TraceFile> file;
  std::optional<Message> refusal;
};
// Without a path there is no trace and no refusal. program heads the file, e.g. "lumivox 1.0".
StartTrace openStartTrace(const std::optional<std::filesystem::path>& path, const std::string& program, Host& host);

}  // namespace lumivox
