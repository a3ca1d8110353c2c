#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "common/bytes.h"
#include "link/display_link.h"
#include "link/line_settings.h"
#include "link/port_map.h"
#include "link/port_problem.h"
#include "link/wire.h"

namespace lumivox {

// What the display search learned. portAvailable[n] is 1 when COM n could be opened; refusedPorts are those
// whose device is there but could not be opened, with the reason.
struct SearchOutcome {
  std::optional<int> foundPort;
  StatusReply status;
  std::array<std::uint8_t, 257> portAvailable{};
  std::vector<RefusedPort> refusedPorts;
};

// True when a status answer identifies a display: ends with "LX", is not just the echo of the query,
// and came within 80 ticks.
bool identifiesDisplay(const Bytes& answer, std::int64_t ticksWaited);

// Sends the status query on the open port and waits for the reply; the status when the reply identifies a
// display (columns and version from the start of the reply, 0 where it is too short), nothing otherwise.
// The link timer is off afterwards.
std::optional<StatusReply> readStatusReply(DisplayLink& link);

struct DisplaySearchRequest {
  // The serial parameters of the search; the search itself always uses no parity.
  LineSettings settings;
  int firstPort = PortMap::firstPort;
  int lastPort = PortMap::lastPort;
  // The device was given by its path, not by a COM number: a refusal names the device alone.
  bool deviceByPath = false;
  // Shown before each port is tried, e.g. to write "suche Lumivox an Com 3  ".
  std::function<void(int port, const std::string& line)> onPortTried;
};

// Tries the ports in turn with the status query and stops at the first display, whose port stays open with
// the search settings; the caller stores the port and reopens it with the full settings. When no display
// answers it shows the system's message and the port is closed; a port that was refused for lack of permission
// or because another program holds it is explained with its remedy in a message before that one.
SearchOutcome searchDisplay(DisplayLink& link, const DisplaySearchRequest& request);

}  // namespace lumivox
