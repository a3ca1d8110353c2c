#pragma once

#include <cstdint>

#include "common/host.h"

namespace lumivox {

// The sign's own clock: set to a calendar time at some moment, it runs on from there.
class SignClock {
 public:
  // Starts at 1 January 2000, 00:00:00 (a Saturday) at monotonic time 0.
  SignClock() = default;

  // The clock shows `time` at nowMicros. `time` must be a valid calendar time.
  void set(const WallTime& time, std::int64_t nowMicros);
  // The reading at nowMicros (not before the moment it was set).
  WallTime at(std::int64_t nowMicros) const;

 private:
  WallTime setTime_;
  std::int64_t setAtMicros_ = 0;
};

}  // namespace lumivox
