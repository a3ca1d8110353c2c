// The port map of the data directory: read from a file of any content, and an entry made in it.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "common/data_file_names.h"
#include "fuzz/fuzz_input.h"
#include "link/port_map.h"

using namespace lumivox;

namespace {

void checkEntries(const PortMap& map) {
  for (const auto& [port, device] : map.entries()) {
    fuzz::require(port >= PortMap::firstPort && port <= PortMap::lastPort && !device.empty());
    fuzz::require(device.find('\n') == std::string::npos);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  fuzz::scratch().write(file_names::portMap, std::span<const std::uint8_t>(data, size));
  const PortMap loaded = PortMap::load(fuzz::scratch().path());
  fuzz::require(loaded.entries() == PortMap::parse(text).entries());
  checkEntries(loaded);
  // The map as written reads back as the same map.
  fuzz::require(PortMap::parse(loaded.text()).entries() == loaded.entries());

  // Entering a port keeps every other entry of the file.
  const int port = static_cast<int>(size % PortMap::lastPort) + 1;
  fuzz::require(PortMap::enter(fuzz::scratch().path(), port, "/dev/pts/7").has_value());
  const PortMap entered = PortMap::load(fuzz::scratch().path());
  PortMap expected = loaded;
  expected.set(port, "/dev/pts/7");
  fuzz::require(entered.entries() == expected.entries());
  return 0;
}
