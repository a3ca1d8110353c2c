#include <gtest/gtest.h>

#include "sim/wipe_effect.h"
#include "tests/sim/effects_support.h"

namespace lumivox::testing {
namespace {

bool oldPattern(int column, int row) { return (2 * column + 3 * row) % 5 < 2; }

TEST(Wipe, EachStepWaitsTheEffectDelayPlusOnePass) {
  for (const std::int32_t effectDelay : {0, 1, 250000}) {
    SCOPED_TRACE(effectDelay);
    SimRig rig(Record::Steps, 8, 2, digitFont());
    rig.state.effectDelay = effectDelay;
    wischen3_doppelt(rig.context, bytesOf("1"));
    std::vector<std::int64_t> expected(4, effectDelay + 1);
    expected.push_back(0);
    EXPECT_EQ(rig.stepPasses, expected);
  }
}

TEST(Wipe, AStopDuringTheWipeTakesEffectWhenTheFrontHasPassed) {
  SimRig rig(Record::Steps, 80, 2, digitFont());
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
