#include "platform/serial_link.h"

#include <utility>

namespace lumivox {

SerialLink::SerialLink(PortMap portMap, EventHost& host, std::optional<std::int64_t> deliveryDelayMicros)
    : port(std::move(portMap)), link(port, host) {
  QObject::connect(&port, &QtSerialPort::inputArrived, &host, &EventHost::wakeUp);
  link.setDeliveryDelay(deliveryDelayMicros);
}

}  // namespace lumivox
