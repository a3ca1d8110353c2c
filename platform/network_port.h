#pragma once

#include <QObject>
#include <QTcpSocket>
#include <cstdint>
#include <optional>
#include <string>

#include "common/host.h"
#include "link/line_settings.h"
#include "link/port_address.h"
#include "link/port_map.h"
#include "link/serial_port.h"
#include "platform/rfc2217_session.h"

namespace lumivox {

// The link's port on a serial server on the network, named in the port map as rfc2217://HOST:PORT or
// tcp://HOST:PORT. Under RFC 2217 the line settings travel to the server and must be confirmed; over raw TCP
// they are the server's. Opening waits in the host's yield loop, so the windows keep running meanwhile.
class NetworkPort : public QObject, public SerialPort {
  Q_OBJECT
 public:
  // The longest wait for the connection, and again for the server's word on the line settings.
  static constexpr std::int64_t ConnectLimitMicros = 3'000'000;
  // At most this much is held unread, as with a local port.
  static constexpr std::size_t ReadBufferBytes = 64 * 1024;

  NetworkPort(PortMap portMap, Host& host, QObject* parent = nullptr);

  bool open(int portNumber, const LineSettings& line) override;
  void close() override;
  bool isOpen() const override;
  bool write(const Bytes& bytes) override;
  Bytes takeAll() override;
  std::size_t bufferedCount() override;
  // Measured from the round trip when the connection opened.
  std::optional<std::int64_t> driverDeliveryDelayMicros() const override { return deliveryDelay_; }
  OpenProblem lastOpenProblem() const override { return openProblem_; }

  // The address behind the open port, empty when closed.
  std::string address() const { return isOpen() ? openAddress_ : std::string(); }
  // The shortest round trip seen while the connection opened.
  std::int64_t roundTripMicros() const { return roundTripMicros_; }

 Q_SIGNALS:
  // Bytes arrived, the connection changed, or it failed: a wait may end.
  void inputArrived();

 private:
  // Yields until done() holds, the connection fails or limitMicros have passed; false unless done() held.
  template <typename Done>
  bool waitFor(Done done, std::int64_t limitMicros);
  bool connectTo(const NetworkAddress& address);
  bool setLine(const LineSettings& settings);
  void fail(const std::string& reason);
  // Puts bytes on the connection as they are.
  bool send(const Bytes& wire);
  // Moves what the socket holds through the session into the receive buffer; askSystem also takes what the
  // system holds but the event loop has not handed on yet.
  void takeFromSocket(bool askSystem);

  PortMap portMap_;
  Host& host_;
  QTcpSocket socket_;
  std::optional<Rfc2217Session> session_;  // only under RFC 2217
  Bytes received_;
  bool opening_ = false;
  bool closing_ = false;
  bool opened_ = false;
  std::string openAddress_;
  OpenProblem openProblem_;
  std::int64_t connectingSince_ = 0;
  std::int64_t roundTripMicros_ = 0;
  std::optional<std::int64_t> deliveryDelay_;
};

}  // namespace lumivox
