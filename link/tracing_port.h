#pragma once

#include "common/host.h"
#include "link/display_link.h"
#include "link/line_trace.h"
#include "link/serial_port.h"

namespace lumivox {

// A port that writes every byte it passes on, either way, into a trace, timed on the host's monotonic clock.
// It exists only while a trace is asked for: without one the link talks to the port itself.
class TracingPort : public SerialPort {
 public:
  TracingPort(SerialPort& port, LineTrace& trace, Host& host);

  // Starts a paragraph of the trace at each exchange of the link.
  void follow(DisplayLink& link);

  bool open(int portNumber, const LineSettings& line) override;
  void close() override { port_.close(); }
  bool isOpen() const override { return port_.isOpen(); }
  bool write(const Bytes& bytes) override;
  Bytes takeAll() override;
  std::size_t bufferedCount() override { return port_.bufferedCount(); }
  std::optional<std::int64_t> driverDeliveryDelayMicros() const override { return port_.driverDeliveryDelayMicros(); }

 private:
  SerialPort& port_;
  LineTrace& trace_;
  Host& host_;
};

}  // namespace lumivox
