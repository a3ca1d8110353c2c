/*
 * Checks that a stop requested at the wipe's third step still lets the wipe run its 23 steps and
 * leaves the 20-column text centred, drawn from column 31 of 80.
 */
#include <gtest/gtest.h>

#include "sim/wipe_effect.h"
#include "tests/support/effects_fixture.h"

namespace lumivox::testing {
namespace {

bool oldPattern(int column, int row) { return (2 * column + 3 * row) % 5 < 2; }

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
