/*
 * Tests the four entry effects on a rig that records each repainted frame, the model and a virtual
 * clock. One parameterised suite holds every routine to the same width rule: 77 columns fit on 80,
 * while 78 ask a question whose yes plays running text and whose no stops the run. The remaining
 * tests trace each effect's frames, its waits on the virtual clock, the model rows it leaves, the
 * cursor and effect letter it sets, and how far it runs once a stop is requested.
 */
#include "sim/entry_effects.h"

#include <gtest/gtest.h>

#include <ostream>

#include "sim/sim_texts.h"
#include "sim/vertical_roll.h"
#include "tests/support/sim_rig.h"

namespace lumivox::testing {
namespace {

// Lights every bit of a row byte, so 'B' shows solid.
constexpr std::uint8_t full = 0xFF;

// 'A' 4 wide (5 columns with its gap), 'B' 6 wide (7 columns), '.' 0 wide (1 column); graphic 3 is 8 wide.
const std::map<int, TestGlyph> font = {
    {'A', {4, {0xF0, 0x90, 0xF0, 0x90, 0x90, 0x90, 0x90}}},
    {'B', {6, {full, full, full, full, full, full, full}}},
    {'.', {0, {}}},
};
// An 8-wide graphic fills its whole row byte.
const std::map<int, TestGlyph> graphics = {{3, {8, {0x81, 0x42, 0x24, 0x18, 0x24, 0x42, 0x81}}}};

// Old picture for the effects to replace: neighbouring LEDs differ, so any LED left stale or
// overwritten in the wrong place shows.
bool checkerboard(int column, int row) { return (column + row) % 2 == 0; }

// The lit pattern of a text rendered from startColumn, for building expected pictures.
std::function<bool(int, int)> textAt(const SimRig& rig, const Bytes& text, int startColumn, bool wide = false) {
  // A model of its own, so the expected pattern never reads the canvas's model; the shared pointer
  // keeps it alive in every copy of the lambda.
  auto model = std::make_shared<LedArray>();
  renderText(*model, text, startColumn, wide, {rig.canvas.fontFile, rig.canvas.graphicFile});
  return [model](int column, int row) { return model->isLit(row, column); };
}

// Built from the cell geometry alone, independent of the canvas's own drawing code.
std::vector<std::uint32_t> pictureOf(const SimRig& rig, const std::function<bool(int, int)>& lit) {
  return expectedPicture(rig.canvas.columnCount(), rig.canvas.ledPitch(), rig.canvas.ledExtent(), lit);
}

using Routine = void (*)(EffectContext&, const Bytes&);

// One entry routine and the ending its too-wide question must carry.
struct FitCase {
  const char* name;
  Routine routine;
  std::string_view ending;
};

// Printed in the test list instead of the raw bytes of the case.
void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }


class EntryFitCheck : public ::testing::TestWithParam<FitCase> {};

// Centring puts the text at (80 − 77) / 2 = 1 and draws it from the next column, 2.
TEST_P(EntryFitCheck, SeventySevenColumnsFitOnEighty) {
  SimRig rig(Record::Frames, 80, 2, font);
  const Bytes text = bytesOf("BBBBBBBBBBB");  // 77 columns
  GetParam().routine(rig.context, text);
  EXPECT_TRUE(rig.host.messages.empty());
  EXPECT_FALSE(rig.state.stopRequested);
  EXPECT_EQ(pixelsOf(rig.canvas.pic2), pictureOf(rig, textAt(rig, text, 2)));
}

// Seeded with another letter so the reset to 'L' is visible; 78 columns are the first width that
// no longer fits.
TEST_P(EntryFitCheck, SeventyEightColumnsAskAndYesPlaysRunningText) {
  SimRig rig(Record::Frames, 80, 2, font);
  rig.state.currentEffect = 'X';
  rig.host.answers = {true};
  const Bytes text = bytesOf("BBBBBBBBBBB.");  // 78 columns
  GetParam().routine(rig.context, text);
  ASSERT_EQ(rig.host.messages.size(), 1u);
  const auto& question = rig.host.messages[0];
  EXPECT_TRUE(question.question);
  EXPECT_EQ(question.text, "Die Text 'BBBBBBBBBBB." + std::string(GetParam().ending) + "\r\nWeiter mit Laufschrift?");
  EXPECT_EQ(question.title, " F e h l e r !");
  EXPECT_EQ(question.icon, MessageIcon::Question);
  EXPECT_EQ(rig.state.currentEffect, 'L');
  // 80 + 78 = 158.
  EXPECT_EQ(rig.state.renderCursor, 80 + 78) << "the running text leaves the cursor after the text";
  // The text ran in: its last 80 columns stand on the display.
  EXPECT_EQ(pixelsOf(rig.canvas.pic2), pictureOf(rig, textAt(rig, text, 80 - 78)));
}

// The checkerboard and the cursor 42 are seeded so that a no can be shown to leave both untouched
// while the effect letter still becomes 'L'.
TEST_P(EntryFitCheck, NoStopsTheRunAndLeavesPictureAndCursor) {
  SimRig rig(Record::Frames, 80, 2, font);
  rig.show(checkerboard);
  rig.state.renderCursor = 42;
  rig.host.answers = {false};
  GetParam().routine(rig.context, bytesOf("BBBBBBBBBBB."));
  EXPECT_TRUE(rig.state.stopRequested);
  EXPECT_EQ(rig.state.renderCursor, 42);
  EXPECT_EQ(rig.state.currentEffect, 'L');
  EXPECT_EQ(pixelsOf(rig.canvas.pic2), pictureOf(rig, checkerboard));
}

// The last argument names each instance by its case name instead of a number.
INSTANTIATE_TEST_SUITE_P(EntryEffects, EntryFitCheck,
                         ::testing::Values(FitCase{"ShootIn", einschiessen_doppelt, "' ist zu lang zum Einschießen!"},
                                           FitCase{"JumpIn", einspringen_doppelt, "' ist zu lang zum Einspringen!"},
                                           FitCase{"Unfold", entfalten_doppelt, "' ist zu lang zum Entfalten!"},
                                           FitCase{"VerticalRoll", vertikal2_doppelt,
                                                   "' ist zu lang zum vertikal Rollen!"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each character flies from column 79 to its landing column, one frame per column: 79 → 31 is 49
// frames, 79 → 36 is 44, then 39 and 34, 166 in all.
TEST(ShootIn, CharactersFlyInOneByOneAndLandCentred) {
  SimRig rig(Record::Frames, 80, 2, font);
  rig.show(checkerboard);
  rig.state.effectDelay = 1200;
  const Bytes text = bytesOf("AAAA");  // 20 columns: s0 = 30
  std::vector<std::vector<std::uint32_t>> firstFrames;
  rig.onFrame = [&](const PixelSurface& picture) {
    if (firstFrames.size() < 2) firstFrames.push_back(pixelsOf(picture));
  };
  const auto start = rig.host.nowMicros;
  einschiessen_doppelt(rig.context, text);

  // The display is cleared, then the first character enters at the right edge, its first column at
  // column 79, and moves one column per step.
  const auto first = textAt(rig, bytesOf("A"), 79);
  EXPECT_EQ(firstFrames.at(0), pictureOf(rig, first));
  EXPECT_EQ(firstFrames.at(1), pictureOf(rig, textAt(rig, bytesOf("A"), 78)));
  // The clock bounds allow up to 8 microseconds beyond the 166 paced steps.
  EXPECT_EQ(rig.frames, 49 + 44 + 39 + 34);
  // 166 steps of effectDelay / 12 + 1 = 101 passes.
  EXPECT_GE(rig.host.nowMicros - start, 166 * 101);
  EXPECT_LE(rig.host.nowMicros - start, 166 * 101 + 8);
  EXPECT_EQ(pixelsOf(rig.canvas.pic2), pictureOf(rig, textAt(rig, text, 31)));
  // Column 30 is s0 and stays dark; each 'A' lights four columns of row 0 and leaves its gap dark.
  EXPECT_EQ(modelRow(rig.canvas.ledArray, 0, 30, 51), ".####.####.####.####..");
  EXPECT_EQ(rig.state.currentEffect, 'L');
  EXPECT_EQ(rig.state.renderCursor, 79);
}

// Wide lettering widens each 'A' to an 11-column block; (80 − 22) / 2 = 29.
TEST(ShootIn, WideLettersMoveAsBlocksAndKeepTheirSpacing) {
  SimRig rig(Record::Frames, 80, 2, font);
  rig.state.wideTableOffset = wideLetteringOffset;
  rig.state.effectDelay = 0;
  const Bytes text = bytesOf("AA");  // 2 x 11 = 22 columns: s0 = 29
  einschiessen_doppelt(rig.context, text);
  EXPECT_EQ(pixelsOf(rig.canvas.pic2), pictureOf(rig, textAt(rig, text, 30, true)));
  EXPECT_EQ(modelRow(rig.canvas.ledArray, 0, 29, 52), ".########...########....");
  // The blocks land at 29 and 40, so the first moves 50 columns and the second 39, one frame each.
  EXPECT_EQ(rig.frames, (79 - 29) + (79 - 40));
}

// The model columns 80 to 119 beyond the display are lit first; a character that dragged them
// along would leave lit columns in the picture.
TEST(ShootIn, AGraphicCharacterFliesWithoutATrailOverAStagingZoneLeftLit) {
  SimRig rig(Record::Frames, 80, 2, font, graphics);
  for (int column = 80; column < 120; ++column) {
    for (int row = 0; row < 7; ++row) rig.canvas.ledArray.set(row, column, true);
  }
  // s0 = (80 − 13) / 2 = 33, so the text is drawn from 34.
  const Bytes text{6, '0', '3', 'A'};  // 8 + 5 = 13 columns: s0 = 33
  einschiessen_doppelt(rig.context, text);
  EXPECT_EQ(pixelsOf(rig.canvas.pic2), pictureOf(rig, textAt(rig, text, 34)));
}

// The stop comes during the first character's flight: it still lands after its 49 frames, and no
// other character follows.
TEST(ShootIn, AStopLetsTheCharacterInFlightLandAndLeavesOutTheRest) {
  SimRig rig(Record::Frames, 80, 2, font);
  rig.state.effectDelay = 0;
  rig.onEveryYield = [&] {
    if (rig.frames == 10) rig.state.stopRequested = true;
  };
  einschiessen_doppelt(rig.context, bytesOf("AAAA"));
  EXPECT_EQ(rig.frames, 49);
  EXPECT_EQ(pixelsOf(rig.canvas.pic2), pictureOf(rig, textAt(rig, bytesOf("A"), 31)));
  // Only one 'A' remains in the model, at 31 to 34.
  EXPECT_EQ(modelRow(rig.canvas.ledArray, 0, 30, 36), ".####..");
}

// The long delay proves no wait is taken: the clock moves by the one yield only.
TEST(JumpIn, TheCentredTextReplacesThePictureInOneRepaint) {
  SimRig rig(Record::Frames, 80, 2, font);
  rig.show(checkerboard);
  rig.state.effectDelay = 250000;
  const auto start = rig.host.nowMicros;
  einspringen_doppelt(rig.context, bytesOf("AAAA"));
  EXPECT_EQ(rig.frames, 1);
  EXPECT_EQ(rig.host.nowMicros - start, 1) << "no wait, one yield";
  EXPECT_EQ(pixelsOf(rig.canvas.pic2), pictureOf(rig, textAt(rig, bytesOf("AAAA"), 31)));
  // 31 + 20 columns of "AAAA".
  EXPECT_EQ(rig.state.renderCursor, 51);
  EXPECT_EQ(rig.state.currentEffect, 'L');
}

// Centred on 95 columns, s0 = (95 − 20) / 2 = 37. The 94 columns 0 to 93 open in 47 pairs around
// 46 and 47, and column 94 is left out.
TEST(Unfold, NinetyFiveColumnsOpenFromTheMiddleInFortySevenStepsAndKeepTheLastColumn) {
  SimRig rig(Record::Frames, 95, 2, font);
  rig.show(checkerboard);
  rig.state.effectDelay = 0;
  const Bytes text = bytesOf("AAAA");  // s0 = 37: columns 38 to 57
  const auto text38 = textAt(rig, text, 38);
  std::vector<std::vector<std::uint32_t>> frames;
  rig.onFrame = [&](const PixelSurface& picture) { frames.push_back(pixelsOf(picture)); };
  entfalten_doppelt(rig.context, text);

  ASSERT_EQ(frames.size(), 47u);
  // After k steps, columns 47 − k to 46 + k show the new text and the rest keep the checkerboard.
  const auto revealedAfter = [&](int steps) {
    return [&, steps](int column, int row) {
      const bool revealed = column >= 47 - steps && column <= 46 + steps;
      return revealed ? text38(column, row) : checkerboard(column, row);
    };
  };
  EXPECT_EQ(frames[0], pictureOf(rig, revealedAfter(1))) << "columns 46 and 47 first";
  EXPECT_EQ(frames[20], pictureOf(rig, revealedAfter(21)));
  EXPECT_EQ(frames[46], pictureOf(rig, revealedAfter(47))) << "columns 0 and 93 last, 94 unchanged";
  // The text is dark there, so the lit LED can only come from the old checkerboard.
  EXPECT_TRUE(rig.canvas.ledArray.isLit(0, 94)) << "the capture takes the old column 94 into the model";
}

// On 80 columns the pairs open around 39 and 40; three steps reveal 37 to 42, and the stop set at
// the third frame ends it there.
TEST(Unfold, AStopEndsItAfterTheCurrentStepPair) {
  SimRig rig(Record::Frames, 80, 2, font);
  rig.show(checkerboard);
  rig.state.effectDelay = 0;
  const auto text = textAt(rig, bytesOf("AAAA"), 31);
  rig.onEveryYield = [&] {
    if (rig.frames == 3) rig.state.stopRequested = true;
  };
  entfalten_doppelt(rig.context, bytesOf("AAAA"));
  EXPECT_EQ(rig.frames, 3);
  EXPECT_EQ(pixelsOf(rig.canvas.pic2), pictureOf(rig, [&](int column, int row) {
              return column >= 37 && column <= 42 ? text(column, row) : checkerboard(column, row);
            }));
}

// The checkerboard is cleared, and frame k shows only the text's bottom k rows.
TEST(VerticalRoll, TheTextIsBuiltUpFromTheBottomRowOnADarkDisplay) {
  SimRig rig(Record::Frames, 80, 2, font);
  rig.show(checkerboard);
  rig.state.effectDelay = 1000;
  const Bytes text = bytesOf("AAAA");
  const auto text31 = textAt(rig, text, 31);
  std::vector<std::vector<std::uint32_t>> frames;
  rig.onFrame = [&](const PixelSurface& picture) { frames.push_back(pixelsOf(picture)); };
  const auto start = rig.host.nowMicros;
  vertikal2_doppelt(rig.context, text);

  ASSERT_EQ(frames.size(), 7u);
  for (int step = 1; step <= 7; ++step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(frames[static_cast<std::size_t>(step - 1)],
              pictureOf(rig, [&](int column, int row) { return row >= 7 - step && text31(column, row); }));
  }
  // Seven rows of 2 x effectDelay + 1 passes.
  EXPECT_GE(rig.host.nowMicros - start, 7 * 2001);
  EXPECT_LE(rig.host.nowMicros - start, 7 * 2001 + 3);
  EXPECT_EQ(rig.state.currentEffect, 'L');
}

// A stop at every yield still gives all seven frames: the roll always completes.
TEST(VerticalRoll, AStopWaitsForTheSevenRows) {
  SimRig rig(Record::Frames, 80, 2, font);
  rig.state.effectDelay = 0;
  rig.onEveryYield = [&] { rig.state.stopRequested = true; };
  vertikal2_doppelt(rig.context, bytesOf("AAAA"));
  EXPECT_EQ(rig.frames, 7);
}

}  // namespace
}  // namespace lumivox::testing
