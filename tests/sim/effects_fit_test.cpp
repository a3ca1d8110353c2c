/*
 * Checks how four effects (trickle, close, star and wipe) measure, fit and place a text. A text up
 * to the columns minus the effect's margin is centred and replaces picture and model. The cursor
 * is left after the text and the effect code at 'L'. A wider text asks the too-long question: yes
 * plays it as running text, and no stops the run and changes nothing. Each check runs on a SimRig
 * with a digit font and an effect from the table.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "sim/close_effect.h"
#include "sim/effect_table.h"
#include "sim/star_effect.h"
#include "sim/trickle_effect.h"
#include "sim/wipe_effect.h"
#include "tests/support/effects_fixture.h"

namespace lumivox::testing {
namespace {

// How each effect checks and places a text. The star keeps 16 columns free and places its text one column
// further left than the others.
struct Effect {
  const char* name;
  EffectRoutine routine;
  // The columns the effect keeps free; a text fits when its width is at most columns minus margin.
  int margin;
  // Added to the centred start (columns − width) / 2.
  int startShift;
  // How the too-long question ends for this effect.
  const char* ending;
};

const Effect effects[] = {
    {"trickle", riesel_doppelt, 3, 1, "' ist zu lang für Rieseleffekt!"},
    {"close", schliessen_doppelt, 3, 1, "' ist zu lang zum Schließen!"},
    {"star", stern_doppelt_neu, 16, 0, "' ist zu lang für Effektstern!"},
    {"wipe", wischen3_doppelt, 3, 1, "' ist zu lang zum Wischen!"},
};

void PrintTo(const Effect& effect, std::ostream* out) { *out << effect.name; }

bool oldPattern(int column, int row) { return (3 * column + row) % 4 == 0; }

class EffectFit : public ::testing::TestWithParam<Effect> {};

TEST_P(EffectFit, TheWidestTextThatFitsIsCentredAndReplacesThePicture) {
  const Effect& effect = GetParam();
  for (const int columns : {80, 95}) {
    for (const int width : {columns - effect.margin, 30, 1}) {
      SCOPED_TRACE(::testing::Message() << columns << " columns, text of " << width);
      SimRig rig(Record::Steps, columns, 0, digitFont());
      rig.show(oldPattern);
      // The effect code is set to the effect's first letter beforehand, so the test sees the
      // effect itself switch it to 'L'.
      rig.state.currentEffect = effect.name[0];
      const Bytes text = textMeasuring(width);
      // With 80 columns and width 30, the start is 25 + 1 = 26. The widest text, 77 columns,
      // starts at 1 + 1 = 2.
      const int start = (columns - width) / 2 + effect.startShift;

      effect.routine(rig.context, text);

      EXPECT_TRUE(rig.host.messages.empty());
      const LedPattern shown = textPattern(rig.canvas, text, start);
      EXPECT_TRUE(samePicture(rig.canvas, pictureOf(rig.canvas, shown)));
      EXPECT_TRUE(rig.modelIs(shown));
      EXPECT_EQ(rig.state.renderCursor, start + width);
      EXPECT_EQ(rig.state.currentEffect, 'L');
      EXPECT_FALSE(rig.state.stopRequested);
    }
  }
}

TEST_P(EffectFit, PlacesTheSpecimenTextsWhereTheyBelong) {
  // Eighty columns: thirty columns start at 26 (the star: 25), seventy-seven at 2, sixty-four (the star's
  // widest) at 8.
  const Effect& effect = GetParam();
  for (const auto& [width, start] : {std::pair{30, 26}, {77, 2}, {64, 9}}) {
    // The starts in the table are for the non-star effects; the check subtracts one and adds
    // startShift. Widths above 80 − margin are skipped, so the star never plays 77.
    if (width > 80 - effect.margin) continue;
    SCOPED_TRACE(width);
    SimRig rig(Record::Steps, 80, 2, digitFont());
    const Bytes text = textMeasuring(width);
    effect.routine(rig.context, text);
    EXPECT_TRUE(rig.modelIs(textPattern(rig.canvas, text, start - 1 + effect.startShift)));
  }
}

TEST_P(EffectFit, OneColumnTooWideAsksAndYesPlaysTheTextAsRunningText) {
  const Effect& effect = GetParam();
  const int columns = 80;
  // One column too wide: 78 for a margin of 3, 65 for the star.
  const int width = columns - effect.margin + 1;
  SimRig rig(Record::Steps, columns, 2, digitFont());
  rig.show(oldPattern);
  rig.state.textDelay = 0;
  rig.state.renderCursor = 123;
  rig.host.answers = {true};
  const Bytes text = textMeasuring(width);

  effect.routine(rig.context, text);

  ASSERT_EQ(rig.host.messages.size(), 1u);
  const VirtualHost::Message& asked = rig.host.messages[0];
  EXPECT_TRUE(asked.question);
  EXPECT_EQ(asked.text, tooWideQuestion(std::string(text.begin(), text.end()), effect.ending));
  EXPECT_EQ(asked.title, " F e h l e r !");
  EXPECT_EQ(asked.icon, MessageIcon::Question);
  // The running text scrolls the whole text in, one pixel per step, and ends with its last column at the
  // right edge: the display then shows the last `columns` columns of the old picture followed by the text.
  EXPECT_EQ(rig.steps(), width * rig.canvas.ledPitch() + 1);
  EXPECT_EQ(rig.state.renderCursor, columns + width);
  const LedPattern text80 = textPattern(rig.canvas, text, columns);
  EXPECT_TRUE(rig.modelIs([&](int column, int row) {
    const int strip = column + width;
    return strip < columns ? oldPattern(strip, row) : text80(strip, row);
  }));
  EXPECT_EQ(rig.state.currentEffect, 'L');
  EXPECT_FALSE(rig.state.stopRequested);
}

TEST_P(EffectFit, NoStopsTheRunAndLeavesPictureModelAndCursorAsTheyWere) {
  const Effect& effect = GetParam();
  SimRig rig(Record::Steps, 80, 1, digitFont());
  rig.show(oldPattern);
  rig.state.renderCursor = 123;
  rig.state.currentEffect = effect.name[0];
  rig.host.answers = {false};
  // A width of 80 is too wide for every margin, so each effect asks; answering no must stop the
  // run after zero steps.
  const Bytes text = textMeasuring(80);

  effect.routine(rig.context, text);

  ASSERT_EQ(rig.host.messages.size(), 1u);
  EXPECT_EQ(rig.host.messages[0].text, tooWideQuestion(std::string(text.begin(), text.end()), effect.ending));
  EXPECT_TRUE(rig.state.stopRequested);
  EXPECT_EQ(rig.steps(), 0);
  EXPECT_TRUE(samePicture(rig.canvas, pictureOf(rig.canvas, oldPattern)));
  EXPECT_TRUE(rig.modelIs(oldPattern));
  EXPECT_EQ(rig.state.renderCursor, 123);
  EXPECT_EQ(rig.state.currentEffect, 'L');
}

TEST_P(EffectFit, WideLettersCountTwiceTheirWidthAndThreeGapColumns) {
  // A glyph of width 5 measures 13 columns in wide lettering.
  const Effect& effect = GetParam();
  const Bytes text = bytesOf("5");
  // It fits at 13 + margin columns and starts at margin / 2 + startShift. For example, a margin of
  // 3 gives start 2 and leaves the cursor at 15. With one column fewer it asks, and the answer no
  // is given.
  for (const auto& [columns, fits] : {std::pair{13 + effect.margin, true}, {12 + effect.margin, false}}) {
    SCOPED_TRACE(columns);
    SimRig rig(Record::Steps, columns, 2, digitFont());
    rig.state.wideTableOffset = wideLetteringOffset;
    rig.host.answers = {false};
    effect.routine(rig.context, text);
    EXPECT_EQ(rig.host.messages.size(), fits ? 0u : 1u);
    if (fits) {
      const int start = effect.margin / 2 + effect.startShift;
      EXPECT_TRUE(rig.modelIs(textPattern(rig.canvas, text, start, true)));
      EXPECT_EQ(rig.state.renderCursor, start + 13);
    }
  }
}

TEST_P(EffectFit, AGraphicCharacterCountsItsOwnWidth) {
  // A graphic character of width 8 alone: 8 columns, placed at 37 on 80 columns (the star: 36).
  const Effect& effect = GetParam();
  // Graphic 12 is 8 columns wide, with one byte per row.
  const std::map<int, TestGlyph> graphics = {{12, {8, {0x81, 0x42, 0x24, 0x18, 0x24, 0x42, 0xFF}}}};
  SimRig rig(Record::Steps, 80, 2, digitFont(), graphics);
  const Bytes text{6, '1', '2'};
  effect.routine(rig.context, text);
  EXPECT_TRUE(rig.host.messages.empty());
  // (80 − 8) / 2 = 36 plus startShift, and the cursor ends 8 columns later, at 44 plus startShift.
  EXPECT_TRUE(rig.modelIs(textPattern(rig.canvas, text, 36 + effect.startShift)));
  EXPECT_EQ(rig.state.renderCursor, 44 + effect.startShift);
}

INSTANTIATE_TEST_SUITE_P(FourEffects, EffectFit, ::testing::ValuesIn(effects),
                         [](const ::testing::TestParamInfo<Effect>& info) { return std::string(info.param.name); });

TEST(StarFit, SixteenColumnsLeaveNoRoomForAnyText) {
  // The star's margin of 16 leaves no width on 16 columns, so even "1" asks. Answering yes plays
  // it as running text, and the cursor ends at columns plus the text's width of 2.
  SimRig rig(Record::Steps, 16, 2, digitFont());
  rig.host.answers = {true};
  stern_doppelt_neu(rig.context, bytesOf("1"));
  ASSERT_EQ(rig.host.messages.size(), 1u);
  EXPECT_EQ(rig.state.renderCursor, 16 + 2) << "played as running text";
}

}  // namespace
}  // namespace lumivox::testing
