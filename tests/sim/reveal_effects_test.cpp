#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "sim/close_effect.h"
#include "sim/wipe_effect.h"
#include "tests/support/effects_fixture.h"

namespace lumivox::testing {
namespace {

// An effect that reveals the new picture column by column over the old one.
struct RevealEffect {
  std::string name;
  std::function<void(EffectContext&, const Bytes&)> play;
  int sizeIndex;
  int effectDelay;
  std::int64_t passesPerStep;
  LedPattern oldPattern;  // lit in places where the text is lit too
  // Whether `column` of `columns` shows the new picture after `step`.
  std::function<bool(int step, int column, int columns)> revealed;
  bool endsWithCursorAfterText;
};

const RevealEffect closeEffect{"close",
                         schliessen_doppelt,
                         0,
                         25,
                         3,
                         [](int column, int row) { return (column * row + column) % 3 == 1; },
                         // Step k has drawn columns 0 to k from the left and columnCount - k to the last from the
                         // right.
                         [](int step, int column, int columns) { return column <= step || column >= columns - step; },
                         false};

// After step k the new picture shows in columns 0 to 4k: step 0 column 0 alone, step 1 columns 0 to 4; on 80
// columns step 20 shows it all and step 21 changes nothing; on 95 the last step shows columns 93 and 94.
const RevealEffect wipeEffect{"wipe",
                        wischen3_doppelt,
                        1,
                        6,
                        7,
                        [](int column, int row) { return (2 * column + 3 * row) % 5 < 2; },
                        [](int step, int column, int) { return column <= 4 * step; },
                        true};

struct RevealCase {
  const RevealEffect* effect;
  int columns;
  int textWidth;
  bool oldIsInverse;  // else the old picture is the effect's oldPattern
  int steps;
};

void PrintTo(const RevealCase& c, std::ostream* out) {
  *out << c.effect->name << ", " << c.columns << " columns, text of " << c.textWidth
       << (c.oldIsInverse ? ", inverse old picture" : "");
}

class RevealFrames : public ::testing::TestWithParam<RevealCase> {};

TEST_P(RevealFrames, EachStepShowsTheNewPictureWhereTheEffectHasRevealedItAndTheOldOneElsewhere) {
  const RevealCase& c = GetParam();
  const RevealEffect& effect = *c.effect;
  SimRig rig(Record::Steps, c.columns, effect.sizeIndex, digitFont());
  rig.state.effectDelay = effect.effectDelay;
  const Bytes text = textMeasuring(c.textWidth);
  const LedPattern newPicture = textPattern(rig.canvas, text, (c.columns - c.textWidth) / 2 + 1);
  const LedPattern old = c.oldIsInverse ? inverse(newPicture) : effect.oldPattern;
  rig.show(old);
  int mismatches = 0;
  rig.onStep = [&](int step, const SimCanvas& canvas) {
    const auto expected = pictureOf(canvas, [&](int column, int row) {
      return effect.revealed(step, column, c.columns) ? newPicture(column, row) : old(column, row);
    });
    if (!samePicture(canvas, expected)) {
      ADD_FAILURE() << "step " << step << ": " << samePicture(canvas, expected).message();
      ++mismatches;
    }
  };

  effect.play(rig.context, text);

  EXPECT_EQ(mismatches, 0);
  std::vector<std::int64_t> passes(static_cast<std::size_t>(c.steps), effect.passesPerStep);
  passes.push_back(0);  // the closing yield after the capture waits nothing
  EXPECT_EQ(rig.stepPasses, passes);
  EXPECT_TRUE(rig.modelIs(newPicture));
  EXPECT_EQ(rig.state.currentEffect, 'L');
  if (effect.endsWithCursorAfterText) {
    EXPECT_EQ(rig.state.renderCursor, (c.columns - c.textWidth) / 2 + 1 + c.textWidth);
  }
}

INSTANTIATE_TEST_SUITE_P(
    CloseAndWipe, RevealFrames,
    ::testing::Values(RevealCase{&closeEffect, 80, 30, true, 42}, RevealCase{&closeEffect, 80, 77, false, 42},
                      RevealCase{&closeEffect, 95, 30, true, 49}, RevealCase{&closeEffect, 8, 5, true, 6},
                      RevealCase{&closeEffect, 80, 0, false, 42}, RevealCase{&wipeEffect, 80, 30, true, 22},
                      RevealCase{&wipeEffect, 95, 40, true, 25}, RevealCase{&wipeEffect, 80, 77, false, 22},
                      RevealCase{&wipeEffect, 8, 5, true, 4}, RevealCase{&wipeEffect, 81, 0, false, 22}),
    [](const ::testing::TestParamInfo<RevealCase>& info) {
      const RevealCase& c = info.param;
      return c.effect->name + "_" + std::to_string(c.columns) + "_columns_text_" + std::to_string(c.textWidth) +
             (c.oldIsInverse ? "_inverse" : "");
    });

}  // namespace
}  // namespace lumivox::testing
