#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

#include "common/bytes.h"
#include "emulator/line_pacer.h"

namespace lumivox {

// The sign's sending side: answers waiting for their line time, and an endless flood on request.
class OutputQueue {
 public:
  // At most this many flood bytes are handed out per take; a host that looks rarely loses the rest.
  static constexpr std::size_t floodBurstCap = 64 * 1024;

  explicit OutputQueue(double characterMicros);

  // Queues bytes that may start at readyMicros, after everything queued before.
  void schedule(const Bytes& bytes, std::int64_t readyMicros);
  // From now on the line never falls silent: floodByte follows whatever is queued.
  void startFlood(std::uint8_t floodByte);
  void stopFlood();
  // The bytes that have fully arrived by nowMicros.
  Bytes take(std::int64_t nowMicros);
  std::optional<std::int64_t> nextDueMicros() const;
  // When the line falls idle after what is queued (ignoring a flood).
  std::int64_t freeMicros() const;

 private:
  struct Pending {
    std::int64_t dueMicros;
    std::uint8_t byte;
  };

  LinePacer pacer_;
  std::deque<Pending> pending_;
  std::optional<std::uint8_t> floodByte_;
};

}  // namespace lumivox
