/*
 * Maps COM numbers to device names and keeps them in the data directory's port map file. load uses
 * the file when it exists and the built-in defaults only when it does not. enter and withdraw work
 * only on the file's own lines, so defaults never get written into it. enter records what withdraw
 * needs to undo the change.
 */
#include "link/port_map.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "common/atomic_file.h"
#include "common/data_file_names.h"

namespace lumivox {

PortMap PortMap::defaults() {
  PortMap map;
  // COM1–4 are /dev/ttyS0–3, COM5–12 are /dev/ttyUSB0–7, and COM13–16 are /dev/ttyACM0–3.
  for (int i = 0; i < 4; ++i) map.set(1 + i, "/dev/ttyS" + std::to_string(i));
  for (int i = 0; i < 8; ++i) map.set(5 + i, "/dev/ttyUSB" + std::to_string(i));
  for (int i = 0; i < 4; ++i) map.set(13 + i, "/dev/ttyACM" + std::to_string(i));
  return map;
}

PortMap PortMap::parse(const std::string& text) {
  PortMap map;
  std::istringstream stream(text);
  std::string line;
  while (std::getline(stream, line)) {
    // Line endings of any editor, and blanks nobody sees, are not part of a device name.
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
    const auto equals = line.find('=');
    // Lines that do not start with "COM", have no "=", or name an empty device are skipped;
    // "COM3=" adds nothing.
    if (line.rfind("COM", 0) != 0 || equals == std::string::npos || equals + 1 >= line.size()) continue;
    int port = 0;
    const char* first = line.data() + 3;
    const char* last = line.data() + equals;
    auto [ptr, ec] = std::from_chars(first, last, port);
    // The text between "COM" and "=" must be one number within firstPort..lastPort; "COM3x=…" and
    // out-of-range ports are skipped.
    if (ec != std::errc() || ptr != last || port < firstPort || port > lastPort) continue;
    map.set(port, line.substr(equals + 1));
  }
  return map;
}

PortMap PortMap::load(const std::filesystem::path& dataDir) {
  std::ifstream file(dataDir / file_names::portMap, std::ios::binary);
  // A file that exists replaces the defaults entirely, because parse starts from an empty map.
  if (!file) return defaults();
  std::stringstream content;
  content << file.rdbuf();
  return parse(content.str());
}

namespace {

// The map file's own lines; nullopt when there is no file.
std::optional<PortMap> loadFileOnly(const std::filesystem::path& dataDir) {
  std::ifstream file(dataDir / file_names::portMap, std::ios::binary);
  if (!file) return std::nullopt;
  std::stringstream content;
  content << file.rdbuf();
  return PortMap::parse(content.str());
}

bool save(const std::filesystem::path& dataDir, const PortMap& map) {
  const std::string text = map.text();
  return writeFileAtomically(dataDir / file_names::portMap, Bytes(text.begin(), text.end()));
}

}  // namespace

std::optional<PortMapEntry> PortMap::enter(const std::filesystem::path& dataDir, int port, const std::string& device) {
  const std::optional<PortMap> existing = loadFileOnly(dataDir);
  PortMap map = existing.value_or(PortMap{});
  // Records the device the port had before, if any, and whether the file is being created;
  // withdraw relies on both.
  PortMapEntry entry{dataDir, port, device, map.device(port), !existing.has_value()};
  map.set(port, device);
  // A failed write returns nullopt, so the caller has no entry to withdraw.
  if (!save(dataDir, map)) return std::nullopt;
  return entry;
}

bool PortMap::withdraw(const PortMapEntry& entry) {
  std::optional<PortMap> map = loadFileOnly(entry.dataDir);
  // A missing file, or a port whose device has since changed, is left alone and counts as success.
  if (!map || map->device(entry.port) != entry.device) return true;
  if (entry.earlierDevice) {
    map->set(entry.port, *entry.earlierDevice);
  } else {
    map->entries_.erase(entry.port);
  }
  // A file that enter created and that is now empty is removed rather than saved empty; a failed
  // removal returns false.
  if (entry.createdMap && map->entries_.empty()) {
    std::error_code error;
    std::filesystem::remove(entry.dataDir / file_names::portMap, error);
    return !error;
  }
  return save(entry.dataDir, *map);
}

std::optional<std::string> PortMap::device(int port) const {
  auto it = entries_.find(port);
  if (it == entries_.end()) return std::nullopt;
  return it->second;
}

void PortMap::set(int port, const std::string& device) { entries_[port] = device; }

std::string PortMap::text() const {
  std::string text;
  for (const auto& [port, device] : entries_) text += "COM" + std::to_string(port) + "=" + device + "\n";
  return text;
}

}  // namespace lumivox
