#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sim/star_effect.h"
#include "tests/support/effects_fixture.h"

namespace lumivox::testing {
namespace {

// A reference graphic set of 45 records whose star frames (records 32 to 44) all differ. Every row byte has
// bit 0 set, which is no column of a frame, and the width bytes hold a value the star must not use.
Bytes referenceSet() {
  Bytes bytes(4 + 8 * 45, 0);
  for (int frame = 32; frame <= 44; ++frame) {
    bytes[static_cast<std::size_t>(4 + 8 * frame)] = 0xEE;
    for (int row = 0; row < 7; ++row) {
      const int bits = (frame * 37 + row * 11) * 73 % 256;
      bytes[static_cast<std::size_t>(5 + 8 * frame + row)] = static_cast<std::uint8_t>((bits & 0xFE) | 0x01);
    }
  }
  return bytes;
}

// Frame column j (0 to 6) of frame n, row r, read straight from the file's bytes; dark beyond its end.
bool frameLit(const Bytes& file, int frame, int column, int row) {
  const auto offset = static_cast<std::size_t>(5 + 8 * frame + row);
  return offset < file.size() && (file[offset] & (0x80 >> column)) != 0;
}

// The picture while frame n shows: the text, and the frame in columns 1 to 7 and columnCount - 8 to
// columnCount - 2.
LedPattern withStars(const LedPattern& text, const Bytes& file, int frame, int columns) {
  return [=](int column, int row) {
    if (column >= 1 && column <= 7) return frameLit(file, frame, column - 1, row);
    if (column >= columns - 8 && column <= columns - 2) return frameLit(file, frame, column - (columns - 8), row);
    return text(column, row);
  };
}

// One pass: 32 to 44, 37 to 40, 33 to 35; five passes.
std::vector<int> frameSequence() {
  std::vector<int> frames;
  for (int pass = 0; pass < 5; ++pass) {
    for (const auto& [first, last] : {std::pair{32, 44}, {37, 40}, {33, 35}}) {
      for (int frame = first; frame <= last; ++frame) frames.push_back(frame);
    }
  }
  return frames;
}

// Checks each step's picture against the frame the sequence says it shows.
struct FrameChecker {
  FrameChecker(SimRig& rig, LedPattern text, Bytes file) : text(std::move(text)), file(std::move(file)) {
    rig.onStep = [this](int step, const SimCanvas& canvas) { check(step, canvas); };
  }

  void check(int step, const SimCanvas& canvas) {
    if (step >= static_cast<int>(sequence.size())) return;
    const auto expected =
        pictureOf(canvas, withStars(text, file, sequence[static_cast<std::size_t>(step)], canvas.columnCount()));
    if (!samePicture(canvas, expected)) {
      ADD_FAILURE() << "step " << step << ": " << samePicture(canvas, expected).message();
      ++mismatches;
    }
  }

  LedPattern text;
  Bytes file;
  std::vector<int> sequence = frameSequence();
  int mismatches = 0;
};

bool oldPattern(int column, int row) { return (column + row) % 2 == 0; }

TEST(Star, PlaysTheFrameSequenceFiveTimesInBothFieldsAroundTheStillTextThenErasesThem) {
  SimRig rig(Record::Steps, 80, 0, digitFont());
  // The active graphic set holds other pictures where the star frames lie: the star must not read it.
  std::map<int, TestGlyph> decoys;
  for (int n = 32; n <= 44; ++n) decoys[n] = {7, {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02}};
  rig.canvas.graphicFile = glyphFileWith(decoys, graphicSetLayout, 45);
  rig.show(oldPattern);
  rig.state.effectDelay = 5;
  const Bytes text = textMeasuring(30);
  const LedPattern shown = textPattern(rig.canvas, text, 25);
  const Bytes file = referenceSet();
  FrameChecker checker(rig, shown, file);

  playEffectStar(rig.context, text, GlyphFile(file, graphicSetLayout));

  EXPECT_EQ(checker.mismatches, 0);
  std::vector<std::int64_t> passes(100, 3);
  passes.push_back(0);  // the yield after the erasure waits nothing
  EXPECT_EQ(rig.stepPasses, passes);
  EXPECT_TRUE(samePicture(rig.canvas, pictureOf(rig.canvas, shown))) << "both fields dark, the text stays";
  EXPECT_TRUE(rig.modelIs(shown));
  EXPECT_EQ(rig.state.renderCursor, 55);
  EXPECT_EQ(rig.state.currentEffect, 'L');
}

TEST(Star, TheWidestTextReachesNeitherField) {
  // 64 columns on 80 stand at 8 to 71; the fields are 1 to 7 and 72 to 78; columns 0 and 79 stay dark.
  SimRig rig(Record::Steps, 80, 1, digitFont());
  rig.show([](int, int) { return true; });
  const Bytes text = textMeasuring(64);
  const Bytes file = referenceSet();
  FrameChecker checker(rig, textPattern(rig.canvas, text, 8), file);
  playEffectStar(rig.context, text, GlyphFile(file, graphicSetLayout));
  EXPECT_EQ(checker.mismatches, 0);
  EXPECT_EQ(rig.steps(), 101);
}

TEST(Star, AStopCutsEveryRemainingRunToItsFirstFrameWithoutWaitsThenErasesTheStars) {
  // Pressed while the third frame shows: the fourth frame is drawn and ends its run; the runs 37 to 40 and 33
  // to 35 and each run of the four passes left show one frame each, without a wait or a yield.
  SimRig rig(Record::Steps, 80, 2, digitFont());
  rig.state.effectDelay = 40;
  const Bytes text = textMeasuring(10);
  const LedPattern shown = textPattern(rig.canvas, text, 35);
  const Bytes file = referenceSet();
  FrameChecker checker(rig, shown, file);
  rig.onStep = [&](int step, const SimCanvas& canvas) {
    if (step < 3) checker.check(step, canvas);
    if (step == 2) rig.state.stopRequested = true;
  };

  playEffectStar(rig.context, text, GlyphFile(file, graphicSetLayout));

  EXPECT_EQ(checker.mismatches, 0);
  EXPECT_EQ(rig.stepPasses, (std::vector<std::int64_t>{21, 21, 21, 0}));
  EXPECT_TRUE(samePicture(rig.canvas, pictureOf(rig.canvas, shown)));
  EXPECT_TRUE(rig.state.stopRequested);
  EXPECT_EQ(rig.state.currentEffect, 'L');
}

TEST(Star, FramesBeyondTheEndOfAShortReferenceSetAreDark) {
  // Cut inside frame 36: its first three rows remain, the frames after it read dark.
  for (const std::size_t length : {std::size_t{5 + 8 * 36 + 3}, std::size_t{0}}) {
    SCOPED_TRACE(length);
    SimRig rig(Record::Steps, 40, 0, digitFont());
    rig.state.effectDelay = 2;
    Bytes file = referenceSet();
    file.resize(length);
    const Bytes text = textMeasuring(20);
    FrameChecker checker(rig, textPattern(rig.canvas, text, 10), file);
    playEffectStar(rig.context, text, GlyphFile(file, graphicSetLayout));
    EXPECT_EQ(checker.mismatches, 0);
    EXPECT_EQ(rig.steps(), 101);
  }
}

TEST(Star, TheShippedReferenceSetHoldsThirteenFramesThatEachLightTheFields) {
  const auto file = readGlyphFileBytes(LUMIVOX_GRAPHIC_SET_FILE);
  ASSERT_TRUE(file);
  SimRig rig(Record::Steps, 80, 2, digitFont());
  const Bytes text = textMeasuring(40);
  FrameChecker checker(rig, textPattern(rig.canvas, text, 20), *file);
  std::set<int> litFrames;
  rig.onStep = [&](int step, const SimCanvas& canvas) {
    checker.check(step, canvas);
    if (step >= 100) return;
    const int frame = checker.sequence[static_cast<std::size_t>(step)];
    for (int column = 0; column < 7; ++column) {
      for (int row = 0; row < 7; ++row) {
        if (frameLit(*file, frame, column, row)) litFrames.insert(frame);
      }
    }
  };
  playEffectStar(rig.context, text, GlyphFile(*file, graphicSetLayout));
  EXPECT_EQ(checker.mismatches, 0);
  EXPECT_EQ(litFrames.size(), 13u);
}

TEST(Star, TheRoutineOfTheInterpreterTakesItsFramesFromTheReferenceGraphicSet) {
  const Bytes file = referenceSet();
  SimRig rig(Record::Steps, 20, 2, digitFont());
  rig.canvas.referenceGraphicFile = GlyphFile(file, graphicSetLayout);
  const Bytes text = bytesOf("2");
  FrameChecker checker(rig, textPattern(rig.canvas, text, 8), file);
  stern_doppelt_neu(rig.context, text);
  EXPECT_EQ(checker.mismatches, 0);
  EXPECT_EQ(rig.steps(), 101);
}

}  // namespace
}  // namespace lumivox::testing
