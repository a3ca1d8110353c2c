/*
 * Builds the line to the sign: the mapped port, a tracing port around it only when a trace is
 * given, and the display link on whichever of the two carries the bytes. The members are built in
 * declaration order, so each exists before the next one needs it.
 */
#include "platform/serial_link.h"

namespace lumivox {

namespace {

std::unique_ptr<TracingPort> tracingPortFor(MappedPort& port, LineTrace* trace, EventHost& host) {
  if (!trace) return nullptr;
  return std::make_unique<TracingPort>(port, *trace, host);
}

}  // namespace

SerialLink::SerialLink(PortMap portMap, EventHost& host, std::optional<int> adapterDelayMillis, LineTrace* trace)
    : port(portMap, host),
      tracingPort(tracingPortFor(port, trace, host)),
      link(tracingPort ? static_cast<SerialPort&>(*tracingPort) : port, host) {
  QObject::connect(&port, &MappedPort::inputArrived, &host, &EventHost::wakeUp);
  // Multiplied in 64 bits so a large millisecond value cannot overflow int; 5 ms become 5000.
  if (adapterDelayMillis) link.setDeliveryDelay(*adapterDelayMillis * std::int64_t{1000});
  if (tracingPort) tracingPort->follow(link);
}

}  // namespace lumivox
