/*
 * Tests the brightness, blink and pause routines on a SimRig, whose virtual host clock moves
 * forward as the routines wait. dimmedColour scales a base colour by a level, and helligkeit
 * repaints what pic2 shows in that colour. blinken and pause wait on changes of the wall-clock
 * second; the fixture starts 0.3 seconds into a second and records each frame with its time since
 * that start.
 */
#include "sim/brightness_blink_pause.h"

#include <gtest/gtest.h>

#include "tests/support/sim_rig.h"

namespace lumivox::testing {
namespace {

// Lights the LEDs where 2 × column + row is divisible by 3, for example (0,0), (1,1) and (0,3).
bool pattern(int column, int row) { return (column * 2 + row) % 3 == 0; }

TEST(Brightness, LevelsScaleEveryComponentOfTheChosenColourRoundingDown) {
  struct Case {
    Rgb base;
    std::uint8_t level;
    Rgb expected;
  };
  // The cases show levels 1 to 4 scaling by 0.5, 0.6, 0.7 and 0.85, each rounded down; for
  // example, 255 at level 4 gives 216.75, which becomes 216. Level 0 gives black, and 5 or above
  // keeps the base colour.
  const std::vector<Case> cases = {
      {{200, 100, 0}, 3, {140, 70, 0}},      {{200, 100, 0}, 1, {100, 50, 0}}, {{200, 100, 0}, 0, {0, 0, 0}},
      {{255, 255, 255}, 4, {216, 216, 216}}, {{255, 17, 3}, 2, {153, 10, 1}},  {{255, 17, 3}, 5, {255, 17, 3}},
      {{255, 17, 3}, 9, {255, 17, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << int{c.level});
    EXPECT_EQ(dimmedColour(c.base, c.level), c.expected);
  }
}

TEST(Brightness, CapturesWhatIsShownAndRepaintsItInTheDimmedColour) {
  SimRig rig(Record::Frames, 20, 2, {});
  rig.show(pattern);
  rig.canvas.ledArray.clearAll();  // only the picture knows what is shown
  rig.canvas.ledOnBaseColor = {200, 100, 10};
  // Level 3 on {200, 100, 10} gives {140, 70, 7}. The pattern must be repainted in that colour,
  // and the model must be lit again from the captured picture.
  helligkeit(rig.context, 3);
  EXPECT_EQ(rig.canvas.ledOnColor, (Rgb{140, 70, 7}));
  EXPECT_EQ(pixelsOf(rig.canvas.pic2), expectedPicture(20, 8, 5, pattern, {140, 70, 7}));
  EXPECT_TRUE(rig.canvas.ledArray.isLit(0, 0));
}

class WallClockWaits : public ::testing::Test {
 protected:
  WallClockWaits() {
    rig.show(pattern);
    // 0.3 seconds into the second 14:05:09.
    rig.host.nowMicros = rig.host.wallBaseMicros + 300'000;
    rig.onFrame = [this](const PixelSurface& picture) {
      frames.push_back({rig.host.nowMicros - start, pixelsOf(picture)});
    };
  }

  SimRig rig{Record::Frames, 20, 2, {}};
  std::int64_t start = rig.host.wallBaseMicros + 300'000;
  std::vector<std::pair<std::int64_t, std::vector<std::uint32_t>>> frames;
};

// Blink shows a dark frame at once, then the lit pattern 0.7 seconds later at the next full
// second. It returns one second after that, 1.7 seconds from the start.
TEST_F(WallClockWaits, BlinkIsDarkUntilTheNextFullSecondAndLitForTheSecondAfter) {
  blinken(rig.context);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].second, expectedPicture(20, 8, 5, [](int, int) { return false; }));
  EXPECT_LE(frames[0].first, 5'000);
  EXPECT_EQ(frames[1].second, expectedPicture(20, 8, 5, pattern));
  EXPECT_GT(frames[1].first, 700'000);
  EXPECT_LE(frames[1].first, 710'000);
  EXPECT_GE(rig.host.nowMicros - start, 1'700'000);
  EXPECT_LE(rig.host.nowMicros - start, 1'705'000);
  EXPECT_TRUE(rig.canvas.ledArray.isLit(0, 0)) << "the model is not touched";
}

TEST_F(WallClockWaits, PauseHoldsThePictureUntilTheSecondHasChangedTwice) {
  pause(rig.context);
  EXPECT_TRUE(frames.empty());
  // Starting 0.3 seconds into a second, the pause ends after two second changes, 1.7 seconds
  // later, and draws no frame.
  EXPECT_GE(rig.host.nowMicros - start, 1'700'000);
  EXPECT_LE(rig.host.nowMicros - start, 1'705'000);

  // Starting on a full second the pause lasts two seconds.
  const std::int64_t onTheSecond = rig.host.wallBaseMicros + 3'000'000;
  rig.host.nowMicros = onTheSecond;
  pause(rig.context);
  EXPECT_GE(rig.host.nowMicros - onTheSecond, 2'000'000);
  EXPECT_LE(rig.host.nowMicros - onTheSecond, 2'005'000);
}

TEST_F(WallClockWaits, PacingResumesFromTheEndOfTheWait) {
  rig.pacer.start();
  pause(rig.context);
  const std::int64_t afterPause = rig.host.nowMicros;
  // After the pause, a 1000-microsecond pacer wait must take exactly 1000 microseconds.
  rig.pacer.wait(1000);
  EXPECT_EQ(rig.host.nowMicros - afterPause, 1000) << "the pause is not taken off the next wait";
}

}  // namespace
}  // namespace lumivox::testing
