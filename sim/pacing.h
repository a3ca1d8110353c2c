#pragma once

#include <cstdint>

#include "common/host.h"

namespace lumivox {

// What one pass of a busy wait lasts. The sliders and tempo codes count their waits in passes; this is the
// one constant that turns them into time (the slowest running text, 20,000 passes, is 20 ms per pixel).
inline constexpr std::int64_t microsPerPass = 1;
// The shortest wait a window-system timer can do; shorter waits are carried over to the next one.
inline constexpr std::int64_t windowTimerResolutionMicros = 1000;

// Turns busy passes into waits on the host's clock without burning the processor. The waits add up on one
// timeline, so the average speed stays exact when single steps are shorter than the timer can wait: a wait
// too short to sleep is owed and slept with the next one. A run that falls behind (a slow machine) catches
// up by at most maxLagMicros, never by rushing through a long stretch.
class Pacer {
 public:
  static constexpr std::int64_t maxLagMicros = 100'000;

  // timerResolutionMicros: the host's shortest sleep; 0 for a host on virtual time, which then sleeps every
  // wait exactly.
  explicit Pacer(Host& host, std::int64_t timerResolutionMicros = windowTimerResolutionMicros)
      : host_(host), resolution_(timerResolutionMicros) {}

  // The timeline starts now.
  void start();
  // Waits the time of `passes` busy passes, yielding to the window system while it sleeps.
  void wait(std::int64_t passes);
  // After a wait the timeline did not pace (the wall clock, a question): the timeline continues from now.
  void resync();
  // The moment on the host's clock that the waits so far have reached.
  std::int64_t timelineMicros() const { return deadline_; }

 private:
  Host& host_;
  std::int64_t resolution_;
  std::int64_t deadline_ = 0;
  bool started_ = false;
};

}  // namespace lumivox
