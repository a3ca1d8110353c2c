#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "common/bytes.h"
#include "emulator/display_emulator.h"
#include "link/line_settings.h"
#include "link/serial_port.h"

namespace lumivox {

// The program's serial port wired in-process to an emulated sign on one COM number.
class EmulatorPort : public SerialPort {
 public:
  // Received bytes beyond this many are dropped, so a flooding sign cannot grow memory without bound.
  static constexpr std::size_t receiveCapBytes = 64 * 1024;

  // clockMicros is the host's monotonic clock; portNumber is the only COM number that opens.
  EmulatorPort(DisplayEmulator& sign, std::function<std::int64_t()> clockMicros, int portNumber);

  // Fails for another port number, parameters no line can have, or a vanished line. Bytes the sign sent
  // while the port was closed are not received.
  bool open(int portNumber, const LineSettings& line) override;
  void close() override;
  bool isOpen() const override { return open_; }
  // The bytes go on the line now; false (and the port closes) when the line has vanished.
  bool write(const Bytes& bytes) override;
  Bytes takeAll() override;
  std::size_t bufferedCount() override;
  // No driver stands between the in-process line and the port.
  std::optional<std::int64_t> driverDeliveryDelayMicros() const override { return std::nullopt; }

  // When the sign's next byte arrives, for a virtual-time host; nullopt when none is on its way.
  std::optional<std::int64_t> nextArrivalMicros() const;
  // Bytes lost because the receive buffer was full.
  std::size_t droppedCount() const { return dropped_; }

 private:
  void collect();

  DisplayEmulator& sign_;
  std::function<std::int64_t()> clockMicros_;
  int portNumber_;
  bool open_ = false;
  LineSettings settings_;
  Bytes received_;
  std::size_t dropped_ = 0;
};

}  // namespace lumivox
