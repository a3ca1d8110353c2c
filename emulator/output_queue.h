#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

#include "common/bytes.h"
#include "emulator/line_pacer.h"

namespace lumivox {

// How the way from the sign to the program behaves beyond the line rate; by default it adds nothing.
struct LineConditions {
  // A USB serial adapter hands received bytes on in bursts at most this far apart (0: as they arrive).
  std::int64_t adapterLatencyMicros = 0;
  // The sign's output pauses stallMicros after every stallEveryBytes bytes (0: never).
  std::int64_t stallMicros = 0;
  int stallEveryBytes = 0;
};

// The sign's sending side: answers waiting for their line time, and an endless flood on request.
class OutputQueue {
 public:
  // At most this many flood bytes are handed out per take; a host that looks rarely loses the rest.
  static constexpr std::size_t floodBurstCap = 64 * 1024;

  explicit OutputQueue(double characterMicros, LineConditions conditions = {});

  // Queues bytes that may start at readyMicros, after everything queued before.
  void schedule(const Bytes& bytes, std::int64_t readyMicros);
  // From now on the line never falls silent: floodByte follows whatever is queued.
  void startFlood(std::uint8_t floodByte);
  void stopFlood();
  // The bytes that have reached the program by nowMicros, then those of the same unbroken run that will
  // arrive within aheadMicros: a writer that hands them out early never puts a gap into a run that has begun.
  // A run that follows a stall is handed out no further ahead than it has been going: bytes written early
  // behind a pause would let the program count the pause twice (it takes early bytes to follow the last ones
  // without a gap). With an adapter latency the bytes come in its bursts, never early.
  Bytes take(std::int64_t nowMicros, std::int64_t aheadMicros = 0);
  // When take(…, aheadMicros) will next hand out a byte.
  std::optional<std::int64_t> nextDueMicros(std::int64_t aheadMicros = 0) const;
  // When the line falls idle after what is queued (ignoring a flood).
  std::int64_t freeMicros() const;

 private:
  struct Pending {
    std::int64_t dueMicros;
    std::uint8_t byte;
    bool continuesRun;  // follows the byte before it on the line without a pause
    bool endsStall;     // the first byte after a stall
  };

  // How far ahead the run under way may be handed out at nowMicros.
  std::int64_t aheadAllowed(std::int64_t nowMicros, std::int64_t aheadMicros) const;

  std::int64_t burstBefore(std::int64_t micros) const;
  std::int64_t burstAfter(std::int64_t micros) const;

  LinePacer pacer_;
  LineConditions conditions_;
  std::deque<Pending> pending_;
  std::int64_t bytesPlaced_ = 0;
  // When the run under way began, if a stall began it.
  std::optional<std::int64_t> runAfterStallMicros_;
  std::optional<std::uint8_t> floodByte_;
};

}  // namespace lumivox
