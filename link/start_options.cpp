/*
 * Checks the line options both programs share: the adapter delay as a bounded whole number, and
 * the opening of a trace file with a refusal message when it cannot be written.
 */
#include "link/start_options.h"

#include <charconv>

#include "link/link_texts.h"

namespace lumivox {

namespace {

constexpr int MaxAdapterDelayMillis = 1000;

}  // namespace

std::optional<int> adapterDelayMillisOf(const std::string& text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Trailing characters such as "12ms" fail the end check; "-5" parses but fails the range check
  // below.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < 0 || value > MaxAdapterDelayMillis) return std::nullopt;
  return value;
}

StartTrace openStartTrace(const std::optional<std::filesystem::path>& path, const std::string& program, Host& host) {
  if (!path) return {};
  StartTrace trace{openTraceFile(*path, program, host), std::nullopt};
  // The refusal names the path; the trace then carries a null file.
  if (!trace.file) trace.refusal = link_texts::traceFileNotWritten(path->string());
  return trace;
}

}  // namespace lumivox
