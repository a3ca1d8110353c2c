/*
 * Measures line silence by the time the program was actually awake. restart begins the count at
 * each byte, slept adds each sleep, nextSleepMicros sizes the next sleep, and timedOut decides.
 */
#include "link/silence_meter.h"

#include <algorithm>

namespace lumivox {

void SilenceMeter::restart(std::int64_t nowMicros, std::int64_t lineBusyMicros) {
  // Bytes still on the line count as negative silence, so that much sleep must pass before silence
  // begins; a negative busy time counts as zero.
  silentMicros_ = -std::max<std::int64_t>(lineBusyMicros, 0);
  sinceMicros_ = nowMicros + std::max<std::int64_t>(lineBusyMicros, 0);
  lastSleepOnTime_ = true;
}

void SilenceMeter::slept(std::int64_t askedMicros, std::int64_t startMicros, std::int64_t endMicros) {
  const std::int64_t took = endMicros - startMicros;
  lastSleepOnTime_ = took <= askedMicros + LateWakeMicros;
  // A late sleep adds only what was asked, not what it took.
  silentMicros_ += lastSleepOnTime_ ? took : askedMicros;
}

bool SilenceMeter::timedOut(std::int64_t limitMicros, std::int64_t nowMicros) const {
  // Clock bound: a second beyond the limit since silence began ends the wait, however late the
  // sleeps ran.
  if (nowMicros - sinceMicros_ >= limitMicros + OwnStallBoundMicros) return true;
  return silentMicros_ >= limitMicros && lastSleepOnTime_;
}

std::int64_t SilenceMeter::nextSleepMicros(std::int64_t limitMicros) const {
  // Never below LookAgainMicros, so once the limit is reached after a late wake the next sleep
  // still lasts 2 ms.
  return std::max(limitMicros - silentMicros_, LookAgainMicros);
}

}  // namespace lumivox
