/*
 * Checks the timing of the emulator's output. LinePacer places bytes one character time apart on
 * the line and starts a new run when a byte is ready after the line has gone quiet. OutputQueue
 * holds scheduled answers, hands out only bytes whose arrival time has come, can follow them with
 * an endless flood, and shapes arrivals by adapter latency and periodic stalls from
 * LineConditions. Times are plain microsecond numbers passed in by the tests.
 */
#include "emulator/output_queue.h"

#include <gtest/gtest.h>

#include <cmath>

#include "emulator/line_pacer.h"
#include "link/line_settings.h"

namespace lumivox {
namespace {

const double characterMicros19200 = characterMicros(LineSettings{});  // 572.916... at 19200 8N2

TEST(LinePacer, ByteKOfARunArrivesAtStartPlusKCharacterTimes) {
  LinePacer pacer(characterMicros19200);
  const std::int64_t startMicros = 1'000'000;
  for (std::int64_t k = 1; k <= 7427; ++k) {
    // Byte k lands at start + round(k × 572.9167), counted from the run start rather than from the
    // previous rounded time, so rounding never accumulates.
    const std::int64_t due = pacer.place(startMicros);
    ASSERT_EQ(due, startMicros + std::llround(static_cast<double>(k) * characterMicros19200)) << "byte " << k;
  }
  // Without drift: 7427 bytes take 7427 x 572.9167 us, not 7427 x 573 us.
  EXPECT_EQ(pacer.freeMicros(), startMicros + 4'255'052);
}

TEST(LinePacer, AByteReadyWhileTheLineIsBusyWaitsForIt) {
  LinePacer pacer(1000.0);
  EXPECT_EQ(pacer.place(0), 1000);
  EXPECT_EQ(pacer.place(0), 2000);
  // The line is busy until 2000, so a byte ready at 1500 still starts at 2000 and arrives at 3000.
  // peek reports 4000 for the next byte without placing it.
  EXPECT_EQ(pacer.place(1500), 3000);
  EXPECT_EQ(pacer.peek(2000), 4000);
}

TEST(LinePacer, AByteReadyAfterAQuietSpellStartsANewRun) {
  LinePacer pacer(1000.0);
  pacer.place(0);
  // The line was free again at 1000, so a byte ready at 5000 arrives one character later, at 6000.
  EXPECT_EQ(pacer.peek(5000), 6000);
  EXPECT_EQ(pacer.place(5000), 6000);
  EXPECT_EQ(pacer.freeMicros(), 6000);
}

TEST(OutputQueue, ReleasesBytesOnlyWhenTheyHaveArrived) {
  OutputQueue queue(1000.0);
  queue.schedule({1, 2, 3}, 500);
  // Bytes scheduled at 500 arrive at 1500, 2500 and 3500; take returns those that have arrived by
  // the time given.
  EXPECT_EQ(queue.nextDueMicros(), 1500);
  EXPECT_TRUE(queue.take(1499).empty());
  EXPECT_EQ(queue.take(2500), (Bytes{1, 2}));
  EXPECT_EQ(queue.nextDueMicros(), 3500);
  EXPECT_EQ(queue.take(10'000), (Bytes{3}));
  EXPECT_FALSE(queue.nextDueMicros().has_value());
}

TEST(OutputQueue, FloodFollowsTheQueuedAnswerWithoutEnd) {
  OutputQueue queue(1000.0);
  queue.schedule({7}, 0);
  queue.startFlood(0x55);
  // After 7 at 1000, flood bytes arrive at 2000, 3000 and 4000; after stopFlood, nothing more
  // comes.
  EXPECT_EQ(queue.take(4000), (Bytes{7, 0x55, 0x55, 0x55}));
  EXPECT_EQ(queue.nextDueMicros(), 5000);
  queue.stopFlood();
  EXPECT_TRUE(queue.take(100'000).empty());
}

TEST(OutputQueue, ALongUnwatchedFloodIsHandedOutInBoundedBursts) {
  OutputQueue queue(1.0);
  queue.schedule({7}, 0);
  queue.startFlood(0x55);
  // At one microsecond per byte, ten seconds would be ten million flood bytes. One take hands out
  // at most floodBurstCap of them after the queued 7 and sets the next due time past the time
  // asked for.
  EXPECT_EQ(queue.take(10'000'000).size(), 1 + OutputQueue::floodBurstCap);
  const auto next = queue.nextDueMicros();
  ASSERT_TRUE(next.has_value());
  EXPECT_GT(*next, 10'000'000);
}

TEST(OutputQueue, ARunThatHasBegunIsHandedOutAheadButNeverItsFirstByte) {
  OutputQueue queue(1000.0);
  queue.schedule({1, 2, 3, 4}, 0);      // arrive at 1000, 2000, 3000, 4000
  queue.schedule({5}, 10'000);          // a new answer after a quiet spell: arrives at 11000
  EXPECT_TRUE(queue.take(999, 5000).empty()) << "nothing before the run has begun";
  EXPECT_EQ(queue.nextDueMicros(5000), 1000);
  // The second argument lets bytes of a begun run go out early: at 1000 with 2500 ahead, bytes due
  // up to 3500 (1, 2 and 3) are taken, but at 999 none are, since the run's first byte has not yet
  // arrived.
  EXPECT_EQ(queue.take(1000, 2500), (Bytes{1, 2, 3}));
  EXPECT_EQ(queue.nextDueMicros(2000), 2000) << "the rest of the run, two milliseconds ahead";
  EXPECT_EQ(queue.take(2000, 5000), (Bytes{4}));
  EXPECT_EQ(queue.nextDueMicros(5000), 11'000) << "the next answer starts on its own time";
  EXPECT_TRUE(queue.take(10'999, 5000).empty());
  EXPECT_EQ(queue.take(11'000, 5000), (Bytes{5}));
}

TEST(OutputQueue, AdapterLatencyHandsBytesOnInBursts) {
  LineConditions adapter;
  adapter.adapterLatencyMicros = 16'000;
  OutputQueue queue(1000.0, adapter);
  queue.schedule(Bytes(40, 7), 0);  // arrive at 1000 .. 40000
  // Bytes arriving by 16,000 are handed on together at 16,000, and the next 16 at 32,000; the last
  // 8, arriving by 40,000, come at 48,000.
  EXPECT_EQ(queue.nextDueMicros(), 16'000);
  EXPECT_TRUE(queue.take(15'999, 10'000).empty()) << "no bytes between bursts, however far ahead one may look";
  EXPECT_EQ(queue.take(20'000).size(), 16u);
  EXPECT_EQ(queue.nextDueMicros(), 32'000);
  EXPECT_EQ(queue.take(47'999).size(), 16u);
  EXPECT_EQ(queue.take(48'000).size(), 8u);
}

TEST(OutputQueue, StallsPauseTheOutputEveryKBytes) {
  LineConditions stalls;
  stalls.stallMicros = 50'000;
  stalls.stallEveryBytes = 3;
  OutputQueue queue(1000.0, stalls);
  queue.schedule({1, 2, 3, 4, 5, 6, 7}, 0);
  std::vector<std::int64_t> arrivals;
  while (const auto due = queue.nextDueMicros(100'000)) {
    arrivals.push_back(*due);
    queue.take(*due, 100'000);
  }
  // Bytes 1-3 arrive as one run, handed out at once; 4 after a pause, then 5 and 6 no further ahead than the
  // run has been going (a receiver would take early bytes to follow 3 without a gap); 7 after another pause.
  EXPECT_EQ(arrivals, (std::vector<std::int64_t>{1000, 54'000, 54'500, 55'000, 107'000}));
}

}  // namespace
}  // namespace lumivox
