#pragma once

#include <cstddef>
#include <cstdint>

#include "common/bytes.h"
#include "emulator/display_emulator.h"

namespace lumivox::test {

// Talks to an emulated sign on virtual time, as the program would on a line with the sign's settings.
class SignSession {
 public:
  explicit SignSession(const DisplayEmulatorConfig& config = {}) : sign(config), line(config.line) {}

  // Puts bytes on the line now.
  void send(const Bytes& bytes) { sign.receive(bytes, nowMicros, line); }
  // Follows the sign's bytes as they arrive until none is on its way (or maxBytes have come).
  Bytes collect(std::size_t maxBytes = 100'000) {
    Bytes received;
    while (received.size() < maxBytes) {
      const auto next = sign.nextOutputMicros();
      if (!next) break;
      if (*next > nowMicros) nowMicros = *next;
      const Bytes arrived = sign.takeOutput(nowMicros);
      received.insert(received.end(), arrived.begin(), arrived.end());
    }
    return received;
  }
  Bytes exchange(const Bytes& bytes) {
    send(bytes);
    return collect();
  }
  void wait(std::int64_t micros) { nowMicros += micros; }

  DisplayEmulator sign;
  LineSettings line;
  std::int64_t nowMicros = 0;
};

}  // namespace lumivox::test
