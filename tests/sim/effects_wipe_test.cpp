#include <gtest/gtest.h>

#include <ostream>

#include "sim/wipe_effect.h"
#include "tests/sim/effects_support.h"

namespace lumivox::testing {
namespace {

bool oldPattern(int column, int row) { return (2 * column + 3 * row) % 5 < 2; }

struct WipeCase {
  int columns;
  int textWidth;
  bool oldIsInverse;  // else the old picture is oldPattern
  int steps;
};

void PrintTo(const WipeCase& c, std::ostream* out) {
  *out << c.columns << " columns, text of " << c.textWidth << (c.oldIsInverse ? ", inverse old picture" : "");
}

class WipeFrames : public ::testing::TestWithParam<WipeCase> {};

TEST_P(WipeFrames, TheFrontMovesFourColumnsPerStepFromTheLeftEdgeAndPassesTheRightOne) {
  // After step k the new picture shows in columns 0 to 4k: step 0 column 0 alone, step 1 columns 0 to 4; on
  // 80 columns step 20 shows it all and step 21 changes nothing; on 95 the last step shows columns 93 and 94.
  const WipeCase& c = GetParam();
  EffectRig rig(c.columns, 1);
  rig.state.effectDelay = 6;
  const Bytes text = textMeasuring(c.textWidth);
  const LedPattern newPicture = textPattern(rig.canvas, text, (c.columns - c.textWidth) / 2 + 1);
  const LedPattern old = c.oldIsInverse ? inverse(newPicture) : LedPattern(oldPattern);
  rig.show(old);
  int mismatches = 0;
  rig.onStep = [&](int step, const SimCanvas& canvas) {
    const auto expected = pictureOf(
        canvas, [&](int column, int row) { return column <= 4 * step ? newPicture(column, row) : old(column, row); });
    if (!samePicture(canvas, expected)) {
      ADD_FAILURE() << "step " << step << ": " << samePicture(canvas, expected).message();
      ++mismatches;
    }
  };

  wischen3_doppelt(rig.context, text);

  EXPECT_EQ(mismatches, 0);
  std::vector<std::int64_t> passes(static_cast<std::size_t>(c.steps), 7);
  passes.push_back(0);  // the closing yield after the capture waits nothing
  EXPECT_EQ(rig.stepPasses, passes);
  EXPECT_TRUE(rig.modelIs(newPicture));
  EXPECT_EQ(rig.state.currentEffect, 'L');
  EXPECT_EQ(rig.state.renderCursor, (c.columns - c.textWidth) / 2 + 1 + c.textWidth);
}

INSTANTIATE_TEST_SUITE_P(ColumnCounts, WipeFrames,
                         ::testing::Values(WipeCase{80, 30, true, 22}, WipeCase{95, 40, true, 25},
                                           WipeCase{80, 77, false, 22}, WipeCase{8, 5, true, 4},
                                           WipeCase{81, 0, false, 22}));

TEST(Wipe, EachStepWaitsTheEffectDelayPlusOnePass) {
  for (const std::int32_t effectDelay : {0, 1, 250000}) {
    SCOPED_TRACE(effectDelay);
    EffectRig rig(8, 2);
    rig.state.effectDelay = effectDelay;
    wischen3_doppelt(rig.context, bytesOf("1"));
    std::vector<std::int64_t> expected(4, effectDelay + 1);
    expected.push_back(0);
    EXPECT_EQ(rig.stepPasses, expected);
  }
}

TEST(Wipe, AStopDuringTheWipeTakesEffectWhenTheFrontHasPassed) {
  EffectRig rig(80, 2);
  rig.show(oldPattern);
  const Bytes text = textMeasuring(20);
  rig.onStep = [&](int step, const SimCanvas&) {
    if (step == 2) rig.state.stopRequested = true;
  };
  wischen3_doppelt(rig.context, text);
  EXPECT_EQ(rig.steps(), 23);
  EXPECT_TRUE(rig.state.stopRequested);
  EXPECT_TRUE(samePicture(rig.canvas, pictureOf(rig.canvas, textPattern(rig.canvas, text, 31))));
}

}  // namespace
}  // namespace lumivox::testing
