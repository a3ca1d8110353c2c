#include <gtest/gtest.h>

#include <vector>

#include "sim/close_effect.h"
#include "sim/effect_table.h"
#include "sim/simulation.h"
#include "sim/star_effect.h"
#include "sim/trickle_effect.h"
#include "sim/wipe_effect.h"
#include "tests/support/effects_fixture.h"

namespace lumivox::testing {
namespace {

// The interpreter's table with the four effects added, as the program wires them.
std::vector<EffectEntry> tableWithFourEffects() {
  std::vector<EffectEntry> table(effectTable().begin(), effectTable().end());
  table.push_back({'l', riesel_doppelt});
  table.push_back({'C', schliessen_doppelt});
  table.push_back({'H', stern_doppelt_neu});
  table.push_back({'W', wischen3_doppelt});
  return table;
}

class FourEffectsPlayed : public ::testing::Test {
 protected:
  FourEffectsPlayed() {
    simulation.setTextSlider(20000);
    simulation.setEffectSlider(250000 - 40);
  }

  RunEnd play(const Bytes& text) {
    slots[7] = text;
    return simulation.run(slots, 7, {1});
  }

  SimRig rig{Record::Steps, 20, 2, digitFont()};
  std::vector<EffectEntry> table = tableWithFourEffects();
  Simulation simulation{rig.canvas, rig.host, rig.pacer, table};
  Slots slots;
};

TEST_F(FourEffectsPlayed, EachCodeHandsTheFollowingTextToItsEffect) {
  // The segment "2" (3 columns) on 20 columns: the trickle redraws 140 LEDs, the close takes 12 steps, the
  // star 100 frames, the wipe 7 steps; each effect ends with one more yield.
  struct Case {
    std::uint8_t code;
    int steps;
    std::int64_t passesPerStep;
  };
  for (const Case& c : {Case{17, 141, 1}, Case{2, 13, 5}, Case{7, 101, 21}, Case{28, 8, 41}}) {
    SCOPED_TRACE(static_cast<int>(c.code));
    rig.stepPasses.clear();
    EXPECT_EQ(play(Bytes{c.code, '2'}), RunEnd::PassesDone);
    EXPECT_EQ(rig.steps(), c.steps);
    EXPECT_TRUE(rig.host.messages.empty());
    if (rig.steps() != c.steps) continue;
    std::vector<std::int64_t> passes(static_cast<std::size_t>(c.steps - 1), c.passesPerStep);
    passes.push_back(0);
    passes.front() = rig.stepPasses.front();  // the run restarts the pacing timeline before its first step
    EXPECT_EQ(rig.stepPasses, passes);
    const int start = c.code == 7 ? 8 : 9;
    EXPECT_TRUE(samePicture(rig.canvas, pictureOf(rig.canvas, textPattern(rig.canvas, bytesOf("2"), start))));
  }
}

TEST_F(FourEffectsPlayed, ACloseSelectedLastDarkensTheDisplayFromBothEdgesAfterTheRunningText) {
  EXPECT_EQ(play(Bytes{'1', '2', '3', 2}), RunEnd::PassesDone);
  // "123" measures 9 columns: 72 pixel steps and the running text's closing yield, then the 12 steps of the
  // close with its closing yield.
  ASSERT_EQ(rig.steps(), 72 + 1 + 13);
  const std::vector<std::int64_t> closeSteps(rig.stepPasses.end() - 13, rig.stepPasses.end());
  EXPECT_EQ(closeSteps, (std::vector<std::int64_t>{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0}));
  EXPECT_TRUE(samePicture(rig.canvas, pictureOf(rig.canvas, [](int, int) { return false; })));
}

TEST_F(FourEffectsPlayed, ATooWideTextPlaysAsRunningTextOnYesAndEndsTheRunOnNo) {
  const Bytes text{28, '8', '8'};  // 18 columns under the wipe on 20 columns
  rig.host.answers = {false};
  EXPECT_EQ(play(text), RunEnd::Stopped);
  EXPECT_EQ(rig.steps(), 0);
  ASSERT_EQ(rig.host.messages.size(), 1u);
  EXPECT_EQ(rig.host.messages[0].text, tooWideQuestion("88", "' ist zu lang zum Wischen!"));

  rig.host.answers = {true};
  EXPECT_EQ(play(text), RunEnd::PassesDone);
  EXPECT_EQ(rig.host.messages.size(), 2u);
  EXPECT_EQ(rig.steps(), 18 * 8 + 1);
  EXPECT_EQ(simulation.state.renderCursor, 20 + 18);
}

}  // namespace
}  // namespace lumivox::testing
