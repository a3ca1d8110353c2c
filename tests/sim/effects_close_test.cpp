#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "sim/close_effect.h"
#include "tests/sim/effects_support.h"

namespace lumivox::testing {
namespace {

bool oldPattern(int column, int row) { return (column * row + column) % 3 == 1; }

// A colour that differs from the lit, dark and background colours in every channel: an LED still showing it
// was not drawn.
constexpr Rgb notDrawn{77, 211, 9};

struct CloseCase {
  int columns;
  int textWidth;
  bool oldIsInverse;  // else the old picture is oldPattern, lit in places where the text is lit too
  int steps;
};

void PrintTo(const CloseCase& c, std::ostream* out) {
  *out << c.columns << " columns, text of " << c.textWidth << (c.oldIsInverse ? ", inverse old picture" : "");
}

class CloseFrames : public ::testing::TestWithParam<CloseCase> {};

TEST_P(CloseFrames, TheCurtainsRevealTheNewPictureOneColumnFromEachEdgePerStep) {
  const CloseCase& c = GetParam();
  EffectRig rig(c.columns, 0);
  rig.state.effectDelay = 25;
  const Bytes text = textMeasuring(c.textWidth);
  const LedPattern newPicture = textPattern(rig.canvas, text, (c.columns - c.textWidth) / 2 + 1);
  const LedPattern old = c.oldIsInverse ? inverse(newPicture) : LedPattern(oldPattern);
  rig.show(old);
  int mismatches = 0;
  rig.onStep = [&](int step, const SimCanvas& canvas) {
    // Step k has drawn columns 0 to k from the left and columnCount - k to the last from the right.
    const auto revealed = [&](int column) { return column <= step || column >= c.columns - step; };
    const auto expected = pictureOf(
        canvas, [&](int column, int row) { return revealed(column) ? newPicture(column, row) : old(column, row); });
    if (!samePicture(canvas, expected)) {
      ADD_FAILURE() << "step " << step << ": " << samePicture(canvas, expected).message();
      ++mismatches;
    }
  };

  schliessen_doppelt(rig.context, text);

  EXPECT_EQ(mismatches, 0);
  std::vector<std::int64_t> passes(static_cast<std::size_t>(c.steps), 3);
  passes.push_back(0);  // the closing yield after the capture waits nothing
  EXPECT_EQ(rig.stepPasses, passes);
  EXPECT_TRUE(rig.modelIs(newPicture));
  EXPECT_EQ(rig.state.currentEffect, 'L');
}

INSTANTIATE_TEST_SUITE_P(ColumnCounts, CloseFrames,
                         ::testing::Values(CloseCase{80, 30, true, 42}, CloseCase{80, 77, false, 42},
                                           CloseCase{95, 30, true, 49}, CloseCase{8, 5, true, 6},
                                           CloseCase{80, 0, false, 42}));

class CloseCurtains : public ::testing::TestWithParam<int> {};

TEST_P(CloseCurtains, EachStepDrawsTheLeftColumnKAndTheRightColumnColumnCountMinusK) {
  // Every LED is painted in the not-drawn colour before the effect and after each step, so a step's picture
  // shows exactly the LEDs that step drew. On 80 columns: step 0 column 0 only (its right column lies beyond
  // the display), step 1 columns 1 and 79, step 40 column 40, step 41 columns 41 and 39.
  const int columns = GetParam();
  EffectRig rig(columns, 1);
  const Bytes text = textMeasuring(columns / 2);
  const LedPattern newPicture = textPattern(rig.canvas, text, (columns - columns / 2) / 2 + 1);
  const auto paintNotDrawn = [&] {
    for (int column = 0; column < columns; ++column) {
      for (int row = 0; row < 7; ++row) rig.canvas.drawLed(rig.canvas.pic2, column, row, notDrawn);
    }
  };
  paintNotDrawn();
  std::vector<std::set<int>> drawnColumns;
  int mismatches = 0;
  rig.onStep = [&](int step, const SimCanvas& canvas) {
    if (step > columns / 2 + 1) return;  // the closing yield
    const std::set<int> drawn{step, columns - step};
    const auto expected = pictureInColours(canvas, [&](int column, int row) {
      if (!drawn.contains(column)) return notDrawn;
      return newPicture(column, row) ? litColour : darkColour;
    });
    if (!samePicture(canvas, expected)) {
      ADD_FAILURE() << "step " << step << ": " << samePicture(canvas, expected).message();
      ++mismatches;
    }
    paintNotDrawn();
  };

  schliessen_doppelt(rig.context, text);

  EXPECT_EQ(mismatches, 0);
  EXPECT_EQ(rig.steps(), columns / 2 + 3);
}

INSTANTIATE_TEST_SUITE_P(ColumnCounts, CloseCurtains, ::testing::Values(80, 95, 8));

TEST(Close, EachStepWaitsAConstantTenthOfTheEffectDelayPlusOnePass) {
  const std::vector<std::pair<std::int32_t, std::int64_t>> cases = {
      {250000, 25001}, {0, 1}, {9, 1}, {10, 2}, {1999, 200}};
  for (const auto& [effectDelay, passes] : cases) {
    SCOPED_TRACE(effectDelay);
    EffectRig rig(8, 2);
    rig.state.effectDelay = effectDelay;
    schliessen_doppelt(rig.context, bytesOf("1"));
    std::vector<std::int64_t> expected(6, passes);
    expected.push_back(0);
    EXPECT_EQ(rig.stepPasses, expected);
  }
}

TEST(Close, AStopDuringTheCurtainsTakesEffectWhenTheyHaveClosed) {
  EffectRig rig(80, 0);
  rig.show([](int, int) { return true; });
  rig.onStep = [&](int step, const SimCanvas&) {
    if (step == 5) rig.state.stopRequested = true;
  };
  schliessen_doppelt(rig.context, {});
  EXPECT_EQ(rig.steps(), 43);
  EXPECT_TRUE(rig.state.stopRequested);
  EXPECT_TRUE(samePicture(rig.canvas, pictureOf(rig.canvas, [](int, int) { return false; })));
  EXPECT_TRUE(rig.host.messages.empty()) << "an empty text asks nothing";
}

}  // namespace
}  // namespace lumivox::testing
