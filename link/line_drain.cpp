#include "link/line_drain.h"

#include <limits>

#include "link/silence_meter.h"

namespace lumivox {

namespace {
// After a chunk, let bytes gather this long before looking again: far below the quiet time, and a stream of
// single bytes does not wake this program for each one.
constexpr std::int64_t DrainGatherMicros = 4000;
}  // namespace

void drainUntilQuiet(SerialPort& port, Host& host, const QuietLine& line) {
  const std::int64_t start = host.monotonicMicros();
  SilenceMeter silence(start);
  // Bytes already waiting came over the line before this look; they keep it busy no further than now.
  std::int64_t lineBusyUntil = std::numeric_limits<std::int64_t>::min();
  while (port.isOpen()) {
    const std::int64_t now = host.monotonicMicros();
    const bool heard = port.bufferedCount() > 0;
    if (heard) {
      lineBusyUntil = lineBusyAfter(lineBusyUntil, now, port.takeAll().size(), line.characterMicros);
      silence.restart(now, lineBusyUntil - now);
    } else if (silence.timedOut(line.quietMicros, now)) {
      return;
    }
    if (now - start >= line.drainLimitMicros) return;
    const std::int64_t asked = heard ? DrainGatherMicros : silence.nextSleepMicros(line.quietMicros);
    host.yield(asked, !heard);
    silence.slept(asked, now, host.monotonicMicros());
  }
}

}  // namespace lumivox
