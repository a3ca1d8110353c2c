#include "platform/network_port.h"

#include <sys/socket.h>

#include <algorithm>
#include <utility>

#include "link/delivery_delay.h"
#include "link/line_settings.h"

namespace lumivox {

namespace {

// Longest wait for the network to take buffered bytes when the port closes.
constexpr int CloseDrainMillis = 2000;
// Longest wait for the server to close its side in turn.
constexpr std::int64_t CloseLimitMicros = 1'000'000;

std::string reasonOf(const QTcpSocket& socket, const NetworkAddress& address) {
  switch (socket.error()) {
    case QAbstractSocket::HostNotFoundError:
      return "den Rechner " + address.host + " gibt es nicht (der Name ist unbekannt).";
    case QAbstractSocket::ConnectionRefusedError:
      return "der Rechner weist die Verbindung ab (läuft der Server an Port " + std::to_string(address.port) + "?).";
    case QAbstractSocket::RemoteHostClosedError:
      return "der Server hat die Verbindung beendet.";
    case QAbstractSocket::NetworkError:
      return "das Netz ist nicht erreichbar: " + socket.errorString().toStdString();
    default:
      return socket.errorString().toStdString();
  }
}

}  // namespace

NetworkPort::NetworkPort(PortMap portMap, Host& host, QObject* parent)
    : QObject(parent), portMap_(std::move(portMap)), host_(host) {
  socket_.setReadBufferSize(static_cast<qint64>(ReadBufferBytes));
  connect(&socket_, &QTcpSocket::readyRead, this, [this] {
    // Telnet questions of the server are answered at once, not only when the link next looks.
    takeFromSocket(false);
    Q_EMIT inputArrived();
  });
  connect(&socket_, &QTcpSocket::stateChanged, this, [this](QAbstractSocket::SocketState state) {
    if (state == QAbstractSocket::ConnectingState) connectingSince_ = host_.monotonicMicros();
    Q_EMIT inputArrived();
  });
  connect(&socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
    // A look at the system that finds nothing reports a time-out; that is no news.
    if (error != QAbstractSocket::SocketTimeoutError) Q_EMIT inputArrived();
  });
}

template <typename Done>
bool NetworkPort::waitFor(Done done, std::int64_t limitMicros) {
  const std::int64_t deadline = host_.monotonicMicros() + limitMicros;
  while (!done()) {
    if (socket_.state() == QAbstractSocket::UnconnectedState) return false;
    const std::int64_t left = deadline - host_.monotonicMicros();
    if (left <= 0) return false;
    host_.yield(left, true);
  }
  return true;
}

bool NetworkPort::open(int portNumber, const LineSettings& line) {
  // An event handled while a connection is made or ended may ask again; the first open or close goes on.
  if (opening_ || closing_) return false;
  close();
  openProblem_ = {};
  openAddress_.clear();
  const auto device = portMap_.device(portNumber);
  if (!device) return false;
  openAddress_ = *device;
  const auto address = parseNetworkAddress(*device);
  if (!address) {
    fail("die Adresse ist ungültig (rfc2217://RECHNER:PORT oder tcp://RECHNER:PORT).");
    return false;
  }
  // Settings nobody can read are refused before anything goes out, over raw TCP as well.
  if (!isValidLine(line)) return false;
  opening_ = true;
  const bool ready =
      connectTo(*address) && (address->protocol == NetworkAddress::Protocol::RawTcp || setLine(line));
  opening_ = false;
  if (!ready) {
    socket_.abort();
    session_.reset();
    return false;
  }
  opened_ = true;
  deliveryDelay_ = networkDeliveryDelayMicros(roundTripMicros_);
  return true;
}

bool NetworkPort::connectTo(const NetworkAddress& address) {
  received_.clear();
  session_.reset();
  if (address.protocol == NetworkAddress::Protocol::Rfc2217) session_.emplace();
  connectingSince_ = host_.monotonicMicros();
  socket_.connectToHost(QString::fromStdString(address.host), address.port);
  if (!waitFor([this] { return socket_.state() == QAbstractSocket::ConnectedState; }, ConnectLimitMicros)) {
    fail(socket_.state() == QAbstractSocket::UnconnectedState ? reasonOf(socket_, address)
                                                                : "keine Antwort binnen 3 Sekunden.");
    return false;
  }
  // The handshake took one round trip, counted from the end of the name lookup.
  roundTripMicros_ = host_.monotonicMicros() - connectingSince_;
  // The go-ahead letters are single bytes; each must leave at once, not wait for the last one's acknowledgement.
  socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
  return true;
}

bool NetworkPort::setLine(const LineSettings& settings) {
  const auto gone = [this] { return socket_.state() != QAbstractSocket::ConnectedState; };

  std::int64_t sent = host_.monotonicMicros();
  send(session_->start());
  if (!waitFor([this] { return session_->comPort() != Rfc2217Session::ComPort::Pending; }, ConnectLimitMicros)) {
    // ser2net and most device servers take one client per line and turn away the next one.
    fail(gone() ? "der Server hat die Verbindung beendet (ist schon ein anderes Programm mit ihm verbunden?)."
                : "der Server verhandelt nicht binnen 3 Sekunden (Telnet).");
    return false;
  }
  roundTripMicros_ = std::min(roundTripMicros_, host_.monotonicMicros() - sent);
  if (session_->comPort() == Rfc2217Session::ComPort::Refused) {
    fail("der Server kennt RFC 2217 nicht (ein Server für rohes TCP wird als tcp://RECHNER:PORT eingetragen).");
    return false;
  }

  sent = host_.monotonicMicros();
  send(session_->setLine(settings));
  const bool answered =
      waitFor([this] { return session_->lineConfirmed() || !session_->refusedSetting().empty(); }, ConnectLimitMicros);
  if (!session_->refusedSetting().empty()) {
    fail("der Server nimmt " + session_->refusedSetting() + " nicht an.");
    return false;
  }
  if (!answered) {
    fail(gone() ? "der Server hat die Verbindung beendet."
                : "der Server bestätigt die Einstellungen " + lumivox::settingsText(settings) +
                      " nicht binnen 3 Sekunden.");
    return false;
  }
  roundTripMicros_ = std::min(roundTripMicros_, host_.monotonicMicros() - sent);
  // Bytes that came before the line was set are not the sign's.
  received_.clear();
  return true;
}

void NetworkPort::fail(const std::string& reason) {
  openProblem_ = {OpenProblem::Kind::Network, openAddress_, reason, {}};
}

void NetworkPort::close() {
  if (closing_) return;
  if (opening_) {
    // Asked from an event while connecting: the open in progress ends as failed.
    socket_.abort();
    return;
  }
  if (opened_ && socket_.state() == QAbstractSocket::ConnectedState) {
    // Bytes still in our buffer must reach the server, or a program that ends right after its last write
    // (the command-line tool) would cut off the end of a transfer.
    while (socket_.bytesToWrite() > 0 && socket_.waitForBytesWritten(CloseDrainMillis)) {
    }
    // Unread bytes would make the system reset the connection instead of closing it.
    socket_.waitForReadyRead(0);
    socket_.readAll();
    // A server that takes one client at a time is free again only once it has closed its side; an open right
    // after this one would be turned away before. So our side ends first, and the server's end is awaited.
    closing_ = true;
    ::shutdown(static_cast<int>(socket_.socketDescriptor()), SHUT_WR);
    waitFor([this] { return socket_.state() == QAbstractSocket::UnconnectedState; }, CloseLimitMicros);
    closing_ = false;
  }
  socket_.abort();
  opened_ = false;
  session_.reset();
  received_.clear();
}

bool NetworkPort::isOpen() const { return opened_ && socket_.state() == QAbstractSocket::ConnectedState; }

bool NetworkPort::write(const Bytes& bytes) {
  if (!isOpen()) return false;
  return send(session_ ? Rfc2217Session::escape(bytes) : bytes);
}

bool NetworkPort::send(const Bytes& wire) {
  const auto written = socket_.write(reinterpret_cast<const char*>(wire.data()), static_cast<qint64>(wire.size()));
  // Hands the bytes to the system now rather than at the next turn of the event loop.
  socket_.flush();
  return written == static_cast<qint64>(wire.size());
}

void NetworkPort::takeFromSocket(bool askSystem) {
  if (askSystem && socket_.bytesAvailable() == 0 && socket_.state() == QAbstractSocket::ConnectedState) {
    socket_.waitForReadyRead(0);
  }
  if (received_.size() >= ReadBufferBytes) return;
  const QByteArray chunk = socket_.read(static_cast<qint64>(ReadBufferBytes - received_.size()));
  if (chunk.isEmpty()) return;
  const Bytes raw(chunk.begin(), chunk.end());
  if (!session_) {
    received_.insert(received_.end(), raw.begin(), raw.end());
    return;
  }
  Bytes reply;
  const Bytes data = session_->receive(raw, reply);
  received_.insert(received_.end(), data.begin(), data.end());
  if (!reply.empty()) send(reply);
}

Bytes NetworkPort::takeAll() {
  if (!opened_) return {};
  takeFromSocket(true);
  return std::exchange(received_, {});
}

std::size_t NetworkPort::bufferedCount() {
  if (!opened_) return 0;
  takeFromSocket(true);
  return received_.size();
}

}  // namespace lumivox
