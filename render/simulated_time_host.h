#pragma once

#include <cstdint>

#include "common/host.h"

namespace lumivox {

// Time without waiting: yielding moves the clock on by the wait asked for. The wall clock starts at a given
// moment and follows the simulated time. Dialogs are left to the frame recorder in front of it.
class SimulatedTimeHost : public Host {
 public:
  // wallStartMicros: microseconds since 1970 at simulated time 0, read as local time.
  explicit SimulatedTimeHost(std::int64_t wallStartMicros) : wallStartMicros_(wallStartMicros) {}

  std::int64_t monotonicMicros() override { return nowMicros_; }
  void yield(std::int64_t maxWaitMicros, bool) override;
  WallTime wallClock() override;

  void showMessage(const std::string&, const std::string&, MessageIcon) override {}
  bool askYesNo(const std::string&, const std::string&, MessageIcon) override { return false; }
  void setBusyPointer(bool) override {}
  void showCountdown(const std::string&) override {}
  void closeCountdown() override {}

 private:
  std::int64_t wallStartMicros_;
  std::int64_t nowMicros_ = 0;
};

// Microseconds since 1970 now.
std::int64_t wallNowMicros();
// The local calendar time of microseconds since 1970.
WallTime localWallTime(std::int64_t epochMicros);

}  // namespace lumivox
