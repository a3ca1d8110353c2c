#pragma once

#include <QObject>
#include <QSerialPort>
#include <functional>
#include <optional>

#include "link/port_map.h"
#include "link/port_problem.h"
#include "link/serial_port.h"

namespace lumivox {

// The link's port on a real device (or a pseudo-terminal), found through the port map.
class QtSerialPort : public QObject, public SerialPort {
  Q_OBJECT
 public:
  // At most this much is held unread, so a flooding line cannot grow memory without bound.
  static constexpr qint64 ReadBufferBytes = 64 * 1024;

  explicit QtSerialPort(PortMap portMap, QObject* parent = nullptr);

  bool open(int portNumber, const LineSettings& line) override;
  void close() override;
  bool isOpen() const override;
  bool write(const Bytes& bytes) override;
  Bytes takeAll() override;
  std::size_t bufferedCount() override;
  std::optional<std::int64_t> driverDeliveryDelayMicros() const override { return deliveryDelay_; }

  // The device path behind the open port, empty when closed.
  std::string devicePath() const;
  OpenProblem lastOpenProblem() const override { return openProblem_; }

 Q_SIGNALS:
  // Bytes arrived or the line failed: a wait may end.
  void inputArrived();

 private:
  PortMap portMap_;
  QSerialPort port_;
  std::string openDevice_;
  OpenProblem openProblem_;
  std::optional<std::int64_t> deliveryDelay_;

  // Moves what the driver holds into the port's buffer, so a wait that ends looks at every byte that came.
  void takeFromDriver();
};

}  // namespace lumivox
