#include <gtest/gtest.h>

#include <set>
#include <string>

#include "sim/close_effect.h"
#include "tests/support/effects_fixture.h"

namespace lumivox::testing {
namespace {

// A colour that differs from the lit, dark and background colours in every channel: an LED still showing it
// was not drawn.
constexpr Rgb notDrawn{77, 211, 9};

class CloseCurtains : public ::testing::TestWithParam<int> {};

TEST_P(CloseCurtains, EachStepDrawsTheLeftColumnKAndTheRightColumnColumnCountMinusK) {
  // Every LED is painted in the not-drawn colour before the effect and after each step, so a step's picture
  // shows exactly the LEDs that step drew. On 80 columns: step 0 column 0 only (its right column lies beyond
  // the display), step 1 columns 1 and 79, step 40 column 40, step 41 columns 41 and 39.
  const int columns = GetParam();
  SimRig rig(Record::Steps, columns, 1, digitFont());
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

TEST(Close, AStopDuringTheCurtainsTakesEffectWhenTheyHaveClosed) {
  SimRig rig(Record::Steps, 80, 0, digitFont());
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
