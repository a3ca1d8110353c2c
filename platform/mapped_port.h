#pragma once

#include <QObject>
#include <string>

#include "common/host.h"
#include "link/port_map.h"
#include "link/serial_port.h"
#include "platform/network_port.h"
#include "platform/qt_serial_port.h"

namespace lumivox {

// COM n as the windows and the command line offer it: the device the port map names, or a serial server on the
// network when it names an address. Which of the two is chosen anew at each open.
class MappedPort : public QObject, public SerialPort {
  Q_OBJECT
 public:
  MappedPort(const PortMap& portMap, Host& host, QObject* parent = nullptr);

  bool open(int portNumber, const LineSettings& line) override;
  void close() override { active_->close(); }
  bool isOpen() const override { return active_->isOpen(); }
  bool write(const Bytes& bytes) override { return active_->write(bytes); }
  Bytes takeAll() override { return active_->takeAll(); }
  std::size_t bufferedCount() override { return active_->bufferedCount(); }
  std::optional<std::int64_t> driverDeliveryDelayMicros() const override {
    return active_->driverDeliveryDelayMicros();
  }
  OpenProblem lastOpenProblem() const override { return active_->lastOpenProblem(); }

  // The device path or the server's address behind the open port, empty when closed.
  std::string devicePath() const;

 Q_SIGNALS:
  // Bytes arrived or the line changed: a wait may end.
  void inputArrived();

 private:
  PortMap portMap_;
  QtSerialPort local_;
  NetworkPort network_;
  SerialPort* active_ = &local_;
};

}  // namespace lumivox
