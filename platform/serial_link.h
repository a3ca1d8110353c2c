#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "link/display_link.h"
#include "link/line_trace.h"
#include "link/port_map.h"
#include "link/tracing_port.h"
#include "platform/event_host.h"
#include "platform/mapped_port.h"

namespace lumivox {

// The program's one line to the sign: the port behind the port map (a device or a serial server on the network),
// whose arriving bytes end the host's waits,
// and the display link on it. The program, the command line, the benchmarks and the tests all build it so.
struct SerialLink {
  // adapterDelayMillis is the operator's setting for the line; without it the driver's word or the default holds.
  // With a trace, every byte over the line goes into it.
  SerialLink(PortMap portMap, EventHost& host, std::optional<int> adapterDelayMillis = std::nullopt,
             LineTrace* trace = nullptr);
  SerialLink(const SerialLink&) = delete;
  SerialLink& operator=(const SerialLink&) = delete;

  MappedPort port;
  // Only with a trace; without one the link talks to the port itself.
  std::unique_ptr<TracingPort> tracingPort;
  DisplayLink link;
};

}  // namespace lumivox
