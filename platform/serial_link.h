#pragma once

#include <cstdint>
#include <optional>

#include "link/display_link.h"
#include "link/port_map.h"
#include "platform/event_host.h"
#include "platform/qt_serial_port.h"

namespace lumivox {

// The program's one line to the sign: the port behind the port map, whose arriving bytes end the host's waits,
// and the display link on it. The program, the command line, the benchmarks and the tests all build it so.
struct SerialLink {
  // adapterDelayMillis is the operator's setting for the line; without it the driver's word or the default holds.
  SerialLink(PortMap portMap, EventHost& host, std::optional<int> adapterDelayMillis = std::nullopt);
  SerialLink(const SerialLink&) = delete;
  SerialLink& operator=(const SerialLink&) = delete;

  QtSerialPort port;
  DisplayLink link;
};

}  // namespace lumivox
