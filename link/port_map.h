#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace lumivox {

// What PortMap::enter changed, so that withdraw() can put it back.
struct PortMapEntry {
  std::filesystem::path dataDir;
  int port = 0;
  std::string device;
  std::optional<std::string> earlierDevice;  // the device COM n named before, if any
  bool createdMap = false;                   // the data directory had no map before
};

// Which device stands behind each COM number 1..16 that the windows offer.
// Kept in the data directory as lines "COM3=/dev/ttyUSB0".
class PortMap {
 public:
  static constexpr int firstPort = 1;
  static constexpr int lastPort = 16;

  // The usual on-board ports and USB adapters, used when the data directory has no map.
  static PortMap defaults();
  // Reads the map of a data directory; defaults when the file is absent. Lines that are not
  // "COMn=path" with n in 1..16 are ignored.
  static PortMap load(const std::filesystem::path& dataDir);
  static PortMap parse(const std::string& text);

  // Enters or replaces COM n in the map file of dataDir, keeping the other lines; nullopt when it cannot be written.
  static std::optional<PortMapEntry> enter(const std::filesystem::path& dataDir, int port, const std::string& device);
  // Puts COM n back as it was before the entry, but only while the map still names the entry's device, so a
  // change made since by someone else stays. A map the entry created is removed once nothing else is in it.
  // False when the map cannot be written.
  static bool withdraw(const PortMapEntry& entry);

  std::optional<std::string> device(int port) const;
  void set(int port, const std::string& device);
  const std::map<int, std::string>& entries() const { return entries_; }
  std::string text() const;

 private:
  std::map<int, std::string> entries_;
};

}  // namespace lumivox
