/*
 * Clock without waiting: yield moves time on by the wait asked for, and the wall clock is the
 * start moment plus that time, turned into local calendar time.
 */
#include "render/simulated_time_host.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace lumivox {

void SimulatedTimeHost::yield(std::int64_t maxWaitMicros, bool) {
  // Negative waits count as zero, so time never runs backwards.
  nowMicros_ += std::max<std::int64_t>(maxWaitMicros, 0);
}

WallTime SimulatedTimeHost::wallClock() { return localWallTime(wallStartMicros_ + nowMicros_); }

std::int64_t wallNowMicros() {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

WallTime localWallTime(std::int64_t epochMicros) {
  const auto seconds = static_cast<std::time_t>(epochMicros / 1'000'000);
  const std::tm* local = std::localtime(&seconds);
  if (!local) return {};
  // Year and month become counted from 1, and Sunday becomes 7, so the weekday runs from 1 to 7.
  return {local->tm_year + 1900,
          local->tm_mon + 1,
          local->tm_mday,
          local->tm_hour,
          local->tm_min,
          local->tm_sec,
          local->tm_wday == 0 ? 7 : local->tm_wday};
}

}  // namespace lumivox
