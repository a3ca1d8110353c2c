#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "common/bytes.h"
#include "link/line_settings.h"
#include "link/port_problem.h"

namespace lumivox {

// The one serial port of the program, as the link sees it.
class SerialPort {
 public:
  virtual ~SerialPort() = default;

  // Opens COM portNumber (1..16) with the line's parameters; false when it cannot be opened.
  virtual bool open(int portNumber, const LineSettings& line) = 0;
  virtual void close() = 0;
  virtual bool isOpen() const = 0;
  // Queues bytes for sending; false when the port is closed or gone.
  virtual bool write(const Bytes& bytes) = 0;
  // All received bytes, emptying the receive buffer.
  virtual Bytes takeAll() = 0;
  // Bytes received so far, including those the driver holds but has not handed on yet.
  virtual std::size_t bufferedCount() = 0;
  // How late the open device's driver may hand on received bytes, when it tells; nullopt when it does not.
  virtual std::optional<std::int64_t> driverDeliveryDelayMicros() const = 0;
  // Why the last open failed, for ports that can tell; the others say nothing.
  virtual OpenProblem lastOpenProblem() const { return {}; }
};

}  // namespace lumivox
