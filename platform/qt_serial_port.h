#pragma once

#include <QObject>
#include <QSerialPort>
#include <functional>
#include <optional>

#include "link/port_map.h"
#include "link/serial_port.h"

namespace lumivox {

// The link's port on a real device (or a pseudo-terminal), found through the port map.
class QtSerialPort : public QObject, public SerialPort {
  Q_OBJECT
 public:
  // At most this much is held unread, so a flooding line cannot grow memory without bound.
  static constexpr qint64 ReadBufferBytes = 64 * 1024;

  explicit QtSerialPort(PortMap portMap, QObject* parent = nullptr);

  bool open(int portNumber, const std::string& settingsText) override;
  void close() override;
  bool isOpen() const override;
  bool write(const Bytes& bytes) override;
  Bytes takeAll() override;
  std::size_t bufferedCount() override;

  // The device path behind the open port, empty when closed.
  std::string devicePath() const;

 Q_SIGNALS:
  // Bytes arrived or the line failed: a wait may end.
  void inputArrived();

 private:
  PortMap portMap_;
  QSerialPort port_;
  std::string openDevice_;
};

}  // namespace lumivox
