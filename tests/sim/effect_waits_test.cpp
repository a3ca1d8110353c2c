// How long each step of an effect waits, in busy passes, for the delay the sliders and tempo codes set: every
// effect waits its own share of the delay plus one pass, and the step that ends the effect waits nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "sim/close_effect.h"
#include "sim/running_text.h"
#include "sim/star_effect.h"
#include "sim/trickle_effect.h"
#include "sim/wipe_effect.h"
#include "tests/support/effects_fixture.h"

namespace lumivox::testing {
namespace {

// A graphic set with room for the star frames; what they show does not change how long they wait.
Bytes starFrames() { return Bytes(4 + 8 * 45, 0); }

struct EffectWaits {
  std::string name;
  int columnCount;
  // Steps that wait before the one that ends the effect.
  std::size_t waitingSteps;
  // Sets the delay the effect takes its waits from and plays "1".
  std::function<void(SimRig& rig, double delay)> play;
  // Delay and the passes each waiting step waits for it.
  std::vector<std::pair<double, std::int64_t>> passesForDelay;
};

void setEffectDelay(SimRig& rig, double delay) { rig.state.effectDelay = static_cast<std::int32_t>(delay); }

const std::vector<EffectWaits> effects = {
    {"CloseATenth", 8, 6,
     [](SimRig& rig, double delay) {
       setEffectDelay(rig, delay);
       schliessen_doppelt(rig.context, bytesOf("1"));
     },
     {{250000, 25001}, {0, 1}, {9, 1}, {10, 2}, {1999, 200}}},
    {"TrickleAFiftiethPerLed", 8, 56,
     [](SimRig& rig, double delay) {
       setEffectDelay(rig, delay);
       riesel_doppelt(rig.context, bytesOf("1"));
     },
     {{1000, 21}, {49, 1}, {0, 1}, {50, 2}, {250000, 5001}}},
    {"WipeTheWholeDelay", 8, 4,
     [](SimRig& rig, double delay) {
       setEffectDelay(rig, delay);
       wischen3_doppelt(rig.context, bytesOf("1"));
     },
     {{0, 1}, {1, 2}, {250000, 250001}}},
    {"StarHalfRoundedHalfToEven", 20, 100,
     [](SimRig& rig, double delay) {
       setEffectDelay(rig, delay);
       playEffectStar(rig.context, bytesOf("1"), GlyphFile(starFrames(), graphicSetLayout));
     },
     {{5, 3}, {7, 5}, {1000, 501}, {0, 1}, {1, 1}, {3, 3}, {2, 2}, {250000, 125001}}},
};

class EffectWaitsTest : public ::testing::TestWithParam<EffectWaits> {};

TEST_P(EffectWaitsTest, EachStepWaitsItsShareOfTheDelayPlusOnePass) {
  const EffectWaits& effect = GetParam();
  for (const auto& [delay, passes] : effect.passesForDelay) {
    SCOPED_TRACE(delay);
    SimRig rig(Record::Steps, effect.columnCount, 2, digitFont());
    effect.play(rig, delay);
    std::vector<std::int64_t> expected(effect.waitingSteps, passes);
    expected.push_back(0);
    EXPECT_EQ(rig.stepPasses, expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Effects, EffectWaitsTest, ::testing::ValuesIn(effects),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace lumivox::testing
