/*
 * Collects what one run of the command did and writes it as one JSON object at the end. begin
 * resets the report and its clock; results are kept as key and ready-made JSON text in the order
 * their keys first appeared. noteError keeps the first named error, setPlace records the sign, and
 * finish writes everything only when json was chosen. commandReport hands out the one report of
 * the process.
 */
#include "cli/command_report.h"

#include <algorithm>
#include <cstdio>

#include "cli/exit_codes.h"
#include "cli/json_string.h"

namespace lumivox {

std::string SignPlace::text() const {
  if (!port) return device;
  const std::string com = "COM " + std::to_string(*port);
  return device.empty() ? com : com + " (" + device + ")";
}

void CommandReport::begin(std::string command, bool json) {
  *this = CommandReport{};
  command_ = std::move(command);
  json_ = json;
}

void CommandReport::set(const std::string& key, std::string json) {
  // A linear search keeps insertion order; a replaced key keeps its first place in the output.
  const auto known = std::find_if(results_.begin(), results_.end(), [&](const auto& entry) { return entry.first == key; });
  if (known != results_.end()) {
    known->second = std::move(json);
  } else {
    results_.emplace_back(key, std::move(json));
  }
}

void CommandReport::addText(const std::string& key, const std::string& value) { set(key, jsonString(value)); }

void CommandReport::addNumber(const std::string& key, long long value) { set(key, std::to_string(value)); }

void CommandReport::addJson(const std::string& key, std::string json) { set(key, std::move(json)); }

void CommandReport::noteError(const std::string& name, const std::string& message,
                              const std::vector<std::pair<std::string, std::string>>& fields) {
  // Unnamed errors leave errorName_ empty, so each of them replaces the message until a named one
  // arrives and freezes name, message and fields.
  if (!errorName_.empty()) return;
  message_ = message;
  errorName_ = name;
  errorFields_ = fields;
}

void CommandReport::finish(int exitCode, std::ostream& out) const {
  if (!json_) return;
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
  char secondsText[32];
  std::snprintf(secondsText, sizeof secondsText, "%.3f", seconds);

  out << "{\"command\": " << jsonString(command_) << ", \"ok\": " << (exitCode == ExitOk ? "true" : "false");
  // "port" appears only for a COM number, "device" only when one is known, so a --device run shows
  // the device alone.
  if (place_ && place_->port) out << ", \"port\": " << *place_->port;
  if (place_ && !place_->device.empty()) out << ", \"device\": " << jsonString(place_->device);
  for (const auto& [key, json] : results_) out << ", " << jsonString(key) << ": " << json;
  out << ", \"seconds\": " << secondsText;
  if (exitCode != ExitOk) {
    // Example: exit 2 with no named error gives "usage", exit 1 gives "failed".
    const std::string name = !errorName_.empty() ? errorName_ : exitCode == ExitUsage ? "usage" : "failed";
    out << ", \"error\": " << jsonString(name);
    for (const auto& [field, value] : errorFields_) out << ", " << jsonString(field) << ": " << jsonString(value);
    out << ", \"message\": " << jsonString(message_);
  }
  out << "}" << std::endl;
}

CommandReport& commandReport() {
  // A function-local static, built on first call and shared by every caller in the process.
  static CommandReport report;
  return report;
}

}  // namespace lumivox
