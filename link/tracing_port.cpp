/*
 * Wraps a serial port. Every call is passed through, and opens, sends and receipts are recorded in
 * the line trace with monotonic time stamps.
 */
#include "link/tracing_port.h"

namespace lumivox {

TracingPort::TracingPort(SerialPort& port, LineTrace& trace, Host& host) : port_(port), trace_(trace), host_(host) {}

void TracingPort::follow(DisplayLink& link) {
  // Replaces any earlier onExchangeBegins handler; the handler holds this, so the TracingPort must
  // outlive the link's exchanges.
  link.onExchangeBegins = [this] { trace_.exchangeBegins(); };
}

bool TracingPort::open(int portNumber, const LineSettings& line) {
  const bool opened = port_.open(portNumber, line);
  trace_.portOpened(host_.monotonicMicros(), portNumber, settingsText(line), opened);
  return opened;
}

bool TracingPort::write(const Bytes& bytes) {
  // Stamped before the write, so a slow write is logged at its start, together with whether it was
  // accepted.
  const std::int64_t at = host_.monotonicMicros();
  const bool accepted = port_.write(bytes);
  trace_.sent(at, bytes, accepted);
  return accepted;
}

Bytes TracingPort::takeAll() {
  Bytes bytes = port_.takeAll();
  // Whatever was taken is logged, an empty take included.
  trace_.received(host_.monotonicMicros(), bytes);
  return bytes;
}

}  // namespace lumivox
