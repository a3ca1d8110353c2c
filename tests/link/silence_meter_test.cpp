#include "link/silence_meter.h"

#include <gtest/gtest.h>

namespace lumivox {
namespace {

constexpr std::int64_t Limit = 43'000;

TEST(SilenceMeter, OnTimeSleepsCountInFull) {
  SilenceMeter silence(0);
  silence.slept(20'000, 0, 20'000);
  EXPECT_FALSE(silence.timedOut(Limit, 20'000));
  EXPECT_EQ(silence.nextSleepMicros(Limit), 23'000);
  silence.slept(23'000, 20'000, 43'500);  // a little late is still on time
  EXPECT_TRUE(silence.timedOut(Limit, 43'500));
}

TEST(SilenceMeter, ALateWakeUpIsNoSilenceAndIsFollowedByAnotherLook) {
  SilenceMeter silence(0);
  silence.slept(4'000, 0, 54'000);  // asked for 4 ms, this program did not run for 50 ms
  EXPECT_FALSE(silence.timedOut(Limit, 54'000));
  EXPECT_EQ(silence.nextSleepMicros(Limit), 39'000);
  silence.slept(39'000, 54'000, 150'000);  // late again, now past the limit: look once more before judging
  EXPECT_FALSE(silence.timedOut(Limit, 150'000));
  EXPECT_EQ(silence.nextSleepMicros(Limit), SilenceMeter::LookAgainMicros);
  silence.slept(SilenceMeter::LookAgainMicros, 150'000, 152'000);
  EXPECT_TRUE(silence.timedOut(Limit, 152'000));
}

TEST(SilenceMeter, AProgramThatIsAlwaysLateStillEndsItsWait) {
  SilenceMeter silence(0);
  std::int64_t now = 0;
  int sleeps = 0;
  while (!silence.timedOut(Limit, now) && sleeps < 1000) {
    const std::int64_t asked = silence.nextSleepMicros(Limit);
    silence.slept(asked, now, now + asked + 30'000);
    now += asked + 30'000;
    ++sleeps;
  }
  EXPECT_TRUE(silence.timedOut(Limit, now));
  EXPECT_LE(now, Limit + SilenceMeter::OwnStallBoundMicros + 40'000);
}

TEST(SilenceMeter, BytesReceivedAheadOfTheirLineTimeKeepTheLineBusy) {
  SilenceMeter silence(0);
  silence.restart(10'000, 30'000);  // the bytes just received take another 30 ms on the line
  silence.slept(60'000, 10'000, 70'000);
  EXPECT_FALSE(silence.timedOut(Limit, 70'000)) << "only 30 ms of it were silence";
  silence.slept(13'000, 70'000, 83'000);
  EXPECT_TRUE(silence.timedOut(Limit, 83'000));
}

}  // namespace
}  // namespace lumivox
