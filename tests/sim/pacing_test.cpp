#include "sim/pacing.h"

#include <gtest/gtest.h>

#include "tests/support/virtual_host.h"

namespace lumivox::testing {
namespace {

// A host whose timer, like a window system's, sleeps whole milliseconds, rounds up and wakes a little late.
class CoarseTimerHost : public VirtualHost {
 public:
  void yield(std::int64_t maxWaitMicros, bool wakeOnInput) override {
    ++sleeps;
    VirtualHost::yield((maxWaitMicros + 999) / 1000 * 1000 + lateMicros, wakeOnInput);
  }
  int sleeps = 0;
  std::int64_t lateMicros = 70;
};

TEST(Pacing, ShortWaitsAddUpExactlyOnACoarseTimer) {
  CoarseTimerHost host;
  Pacer pacer(host);
  const std::int64_t start = host.nowMicros;
  pacer.start();
  for (int step = 0; step < 10'000; ++step) pacer.wait(37);
  // 370 ms of waits; the timer never sleeps less than a millisecond, so the waits are gathered.
  EXPECT_LE(host.nowMicros - start, 370'000);
  EXPECT_GE(host.nowMicros - start, 370'000 - windowTimerResolutionMicros);
  EXPECT_LE(host.sleeps, 370);
  EXPECT_GE(host.sleeps, 300);
}

TEST(Pacing, LongWaitsEndWithinATimerStepOfTheTimeline) {
  CoarseTimerHost host;
  Pacer pacer(host);
  const std::int64_t start = host.nowMicros;
  pacer.start();
  for (int step = 0; step < 50; ++step) {
    pacer.wait(20'001);
    EXPECT_LE(host.nowMicros - start, (step + 1) * 20'001 + host.lateMicros) << "late by the timer's lateness only";
    EXPECT_GT(host.nowMicros - start, (step + 1) * 20'001 - windowTimerResolutionMicros);
  }
}

TEST(Pacing, AVirtualHostSleepsEveryWaitExactly) {
  VirtualHost host;
  Pacer pacer(host, 0);
  const std::int64_t start = host.nowMicros;
  pacer.start();
  pacer.wait(3);
  EXPECT_EQ(host.nowMicros - start, 3);
  pacer.wait(0);
  pacer.wait(-5);
  EXPECT_EQ(host.nowMicros - start, 3);
  EXPECT_EQ(pacer.timelineMicros() - start, 3);
}

TEST(Pacing, AfterAStallTheRunCatchesUpAtMostTheAllowedLag) {
  VirtualHost host;
  Pacer pacer(host, 0);
  pacer.start();
  pacer.wait(1000);
  host.nowMicros += 5'000'000;  // the machine stood still for five seconds
  const std::int64_t afterStall = host.nowMicros;
  for (int step = 0; step < 10; ++step) pacer.wait(20'000);
  EXPECT_EQ(host.nowMicros - afterStall, 200'000 - Pacer::maxLagMicros);
}

TEST(Pacing, ResyncStartsTheTimelineAfterAWaitItDidNotPace) {
  VirtualHost host;
  Pacer pacer(host, 0);
  pacer.start();
  host.nowMicros += 50'000;  // an operator's answer, a wall-clock wait
  pacer.resync();
  const std::int64_t resumed = host.nowMicros;
  pacer.wait(20'000);
  EXPECT_EQ(host.nowMicros - resumed, 20'000);
}

}  // namespace
}  // namespace lumivox::testing
