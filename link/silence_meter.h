#pragma once

#include <cstdint>

namespace lumivox {

// How long the line has been silent while this program was looking.
//
// A sleep that returns more than LateWakeMicros after it was due counts only as long as it was asked to last:
// the program itself was not running (a busy or briefly paused machine stops the sign's other end and the
// driver too), so what it missed is no silence of the sign. A time-out is therefore judged only after a look
// that followed an on-time sleep, or once the clock says the line has been silent a whole second beyond the
// limit, however late this program runs.
class SilenceMeter {
 public:
  static constexpr std::int64_t LateWakeMicros = 5'000;
  // After a late wake-up at the limit, the other end gets this long to catch up before the next look.
  static constexpr std::int64_t LookAgainMicros = 2'000;
  static constexpr std::int64_t OwnStallBoundMicros = 1'000'000;

  explicit SilenceMeter(std::int64_t nowMicros) { restart(nowMicros); }

  // A byte came: silence starts again, lineBusyMicros from now when the line still carries bytes received early.
  void restart(std::int64_t nowMicros, std::int64_t lineBusyMicros = 0);
  // A sleep asked to last askedMicros took from startMicros to endMicros.
  void slept(std::int64_t askedMicros, std::int64_t startMicros, std::int64_t endMicros);
  // True when the line counts as silent for more than limitMicros.
  bool timedOut(std::int64_t limitMicros, std::int64_t nowMicros) const;
  // How long the next sleep may last before the silence is judged again.
  std::int64_t nextSleepMicros(std::int64_t limitMicros) const;

 private:
  std::int64_t silentMicros_ = 0;
  std::int64_t sinceMicros_ = 0;
  bool lastSleepOnTime_ = true;
};

}  // namespace lumivox
