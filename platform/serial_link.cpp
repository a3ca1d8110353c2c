#include "platform/serial_link.h"

#include <utility>

namespace lumivox {

SerialLink::SerialLink(PortMap portMap, EventHost& host, std::optional<int> adapterDelayMillis)
    : port(std::move(portMap)), link(port, host) {
  QObject::connect(&port, &QtSerialPort::inputArrived, &host, &EventHost::wakeUp);
  if (adapterDelayMillis) link.setDeliveryDelay(*adapterDelayMillis * std::int64_t{1000});
}

}  // namespace lumivox
