/*
 * Sends each port call on to a local serial port or a network port. Which one is chosen at every
 * open, from the port map's entry for that number, and the input signals of both are passed on.
 */
#include "platform/mapped_port.h"

#include "link/port_address.h"

namespace lumivox {

MappedPort::MappedPort(const PortMap& portMap, Host& host, QObject* parent)
    : QObject(parent), portMap_(portMap), local_(portMap), network_(portMap, host) {
  connect(&local_, &QtSerialPort::inputArrived, this, &MappedPort::inputArrived);
  connect(&network_, &NetworkPort::inputArrived, this, &MappedPort::inputArrived);
}

bool MappedPort::open(int portNumber, const LineSettings& line) {
  // Closes the port that was in use before active_ may switch away from it.
  close();
  const auto device = portMap_.device(portNumber);
  active_ = device && namesNetworkServer(*device) ? static_cast<SerialPort*>(&network_) : &local_;
  return active_->open(portNumber, line);
}

std::string MappedPort::devicePath() const {
  return active_ == &network_ ? network_.address() : local_.devicePath();
}

}  // namespace lumivox
