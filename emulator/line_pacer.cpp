/*
 * Keeps the current run of back-to-back bytes as its start time and byte count, so every arrival
 * is computed from the run start and not summed byte by byte.
 */
#include "emulator/line_pacer.h"

#include <cmath>

namespace lumivox {

LinePacer::LinePacer(double characterMicros) : characterMicros_(characterMicros) {}

std::int64_t LinePacer::arrival(std::int64_t runStartMicros, std::int64_t runBytes) const {
  return runStartMicros + std::llround(static_cast<double>(runBytes) * characterMicros_);
}

std::int64_t LinePacer::place(std::int64_t readyMicros) {
  // A byte ready only after the line is idle starts a new run; otherwise it queues behind. For
  // example, with 1000 µs per character and three bytes from 0, place(2000) gives 4000 and
  // place(5000) starts a run giving 6000.
  if (readyMicros > freeMicros()) {
    runStartMicros_ = readyMicros;
    runBytes_ = 0;
  }
  ++runBytes_;
  return arrival(runStartMicros_, runBytes_);
}

std::int64_t LinePacer::peek(std::int64_t readyMicros) const {
  if (readyMicros > freeMicros()) return arrival(readyMicros, 1);
  return arrival(runStartMicros_, runBytes_ + 1);
}

std::int64_t LinePacer::freeMicros() const { return arrival(runStartMicros_, runBytes_); }

}  // namespace lumivox
