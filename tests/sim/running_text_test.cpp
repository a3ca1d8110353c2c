#include "sim/running_text.h"

#include <gtest/gtest.h>

#include "sim/text_renderer.h"
#include "tests/support/sim_rig.h"

namespace lumivox::testing {
namespace {

// 'A' 3 wide, 'B' 5 wide, 'W' 5 wide with every bit: 30 columns are five "W".
const std::map<int, TestGlyph> font = {
    {'A', {3, {0xE0, 0xA0, 0xE0, 0xA0, 0xA0, 0x00, 0x40}}},
    {'B', {5, {0xF0, 0x88, 0xF0, 0x88, 0xF0, 0x00, 0xA8}}},
    {'W', {5, {0xF8, 0xF8, 0xF8, 0xF8, 0xF8, 0xF8, 0xF8}}},
};

bool oldPattern(int column, int row) { return (column + 2 * row) % 5 == 0; }

// Checks every frame of a running text against the strip it must scroll through: the old picture followed
// by the rendered text, drawn from the cell geometry alone. After k steps, pixel x < W0 of the picture is
// strip pixel x + k; the pixels from W0 on keep the old picture.
class ScrollOracle {
 public:
  ScrollOracle(SimRig& rig, const Bytes& text) : rig_(rig) {
    const SimCanvas& canvas = rig.canvas;
    columns_ = canvas.columnCount();
    LedArray textModel;
    const GlyphFile& fontFile = canvas.fontFile;
    const GlyphFile& graphicFile = canvas.graphicFile;
    renderCursor_ = renderText(textModel, text, columns_, rig.state.wideLettering(), {fontFile, graphicFile});
    const auto stripLit = [&](int column, int row) {
      return column < columns_ ? oldPattern(column, row) : textModel.isLit(row, column);
    };
    stripWidth_ = (renderCursor_ + 1) * canvas.ledPitch();
    strip_ = expectedPicture(renderCursor_ + 1, canvas.ledPitch(), canvas.ledExtent(), stripLit);
    old_ = expectedPicture(columns_, canvas.ledPitch(), canvas.ledExtent(), oldPattern);
    windowWidth_ = columns_ * canvas.ledPitch() - 2;
    rig.show(oldPattern);
    rig.onFrame = [this](const PixelSurface& picture) { check(picture); };
  }

  int renderCursor() const { return renderCursor_; }
  int steps() const { return steps_; }
  int mismatches() const { return mismatches_; }

  std::vector<std::uint32_t> expectedAfter(int steps) const {
    std::vector<std::uint32_t> frame = old_;
    const int width = columns_ * rig_.canvas.ledPitch();
    const int height = static_cast<int>(old_.size()) / width;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < windowWidth_; ++x) {
        frame[static_cast<std::size_t>(y * width + x)] = strip_[static_cast<std::size_t>(y * stripWidth_ + x + steps)];
      }
    }
    return frame;
  }

 private:
  // Each new frame must be the strip one step further than the last one: the old pattern and the texts
  // change the picture with every step.
  void check(const PixelSurface& picture) {
    ++steps_;
    if (steps_ + windowWidth_ > stripWidth_ || pixelsOf(picture) != expectedAfter(steps_)) ++mismatches_;
  }

  SimRig& rig_;
  int columns_ = 0;
  int renderCursor_ = 0;
  int stripWidth_ = 0;
  int windowWidth_ = 0;
  std::vector<std::uint32_t> strip_, old_;
  int steps_ = 0;
  int mismatches_ = 0;
};

class RunningTextSizes : public ::testing::TestWithParam<int> {};

TEST_P(RunningTextSizes, EveryFrameIsTheStripMovedOnePixelAndTheTextEndsAtTheRightEdge) {
  SimRig rig(Record::Frames, 20, GetParam(), font);
  rig.state.textDelay = 0;
  const Bytes text = bytesOf("ABBA");  // 4 + 6 + 6 + 4 = 20 columns
  ScrollOracle oracle(rig, text);

  laufschrift_doppelt(rig.context, text);

  const int pitch = rig.canvas.ledPitch();
  EXPECT_EQ(rig.state.renderCursor, 40);
  EXPECT_EQ(oracle.steps(), 20 * pitch) << "T x pitch steps at every size";
  EXPECT_EQ(oracle.mismatches(), 0);
  EXPECT_FALSE(rig.state.scrollRunning);
  // The model takes over the final picture: the text's own columns, except that in the smallest size the
  // last column is sampled where the scroll never reaches and keeps the old picture.
  LedArray textModel;
  renderText(textModel, text, 0, false, {rig.canvas.fontFile, rig.canvas.graphicFile});
  for (int column = 0; column < 20; ++column) {
    for (int row = 0; row < 7; ++row) {
      SCOPED_TRACE(::testing::Message() << column << "," << row);
      const bool keepsOld = GetParam() == 0 && column == 19;
      EXPECT_EQ(rig.canvas.ledArray.isLit(row, column),
                keepsOld ? oldPattern(column, row) : textModel.isLit(row, column));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllSizes, RunningTextSizes, ::testing::Values(0, 1, 2));

TEST(RunningText, EightyColumnsAndThirtyTextColumnsScroll240StepsFrom638To877) {
  SimRig rig(Record::Frames, 80, 2, font);
  rig.state.textDelay = 0;
  const Bytes text = bytesOf("WWWWW");
  ScrollOracle oracle(rig, text);
  ASSERT_EQ(oracle.renderCursor(), 110);
  const ScrollGeometry geometry = scrollGeometry(rig.canvas, oracle.renderCursor());
  EXPECT_EQ(geometry.windowWidth, 638);
  EXPECT_EQ(geometry.height, 55);
  EXPECT_EQ(geometry.lastSourceX, 877);

  laufschrift_doppelt(rig.context, text);
  EXPECT_EQ(oracle.steps(), 240);
  EXPECT_EQ(rig.frames, 240);
  EXPECT_EQ(oracle.mismatches(), 0) << "the first step copies strip column 638 to picture column 637";
}

TEST(RunningText, AnEmptyTextMakesOneStep) {
  SimRig rig(Record::Frames, 20, 2, font);
  rig.state.textDelay = 0;
  ScrollOracle oracle(rig, {});
  laufschrift_doppelt(rig.context, {});
  EXPECT_EQ(rig.state.renderCursor, 20);
  EXPECT_EQ(oracle.steps(), 1);
  EXPECT_EQ(oracle.mismatches(), 0);
}

TEST(RunningText, AStopEndsTheScrollAfterTheCurrentStepAndKeepsThePartlyScrolledPicture) {
  SimRig rig(Record::Frames, 20, 2, font);
  rig.state.textDelay = 0;
  const Bytes text = bytesOf("ABBA");
  ScrollOracle oracle(rig, text);
  // Pressed while the picture shows step 9, at the yield that begins step 10.
  rig.onEveryYield = [&] {
    if (oracle.steps() == 9 && !rig.state.stopRequested) {
      rig.state.stopRequested = true;
      rig.state.scrollRunning = false;
    }
  };
  laufschrift_doppelt(rig.context, text);
  EXPECT_EQ(oracle.steps(), 10);
  EXPECT_EQ(pixelsOf(rig.canvas.pic2), oracle.expectedAfter(10));
  EXPECT_EQ(oracle.mismatches(), 0);
  EXPECT_TRUE(rig.state.stopRequested);
}

TEST(RunningText, ALongTextIsFedFromTheBufferWindowByWindowWithoutASeam) {
  SimRig rig(Record::Frames, 20, 1, font);
  rig.state.textDelay = 0;
  rig.canvas.pabWindowColumns = 1;  // the smallest window the buffer allows: one more than the display
  const Bytes text = bytesOf("ABWBAWWABBAWABA");
  ScrollOracle oracle(rig, text);
  laufschrift_doppelt(rig.context, text);
  EXPECT_EQ(oracle.steps(), (oracle.renderCursor() - 20) * 6);
  EXPECT_EQ(oracle.mismatches(), 0);
}

TEST(RunningText, EachStepWaitsTheWholePartOfTheTextDelayPlusOnePass) {
  // 32 steps (4 columns). Each yield of the virtual host takes a microsecond, which the paced wait of its
  // step absorbs; steps without a wait take just that microsecond.
  const std::vector<std::pair<double, std::int64_t>> cases = {
      {-3, 32 + 1}, {0, 32 * 1 + 2}, {1.5, 32 * 2 + 2}, {20000, 32 * 20001 + 2}};
  for (const auto& [textDelay, micros] : cases) {
    SCOPED_TRACE(textDelay);
    SimRig rig(Record::Frames, 20, 2, font);
    rig.state.textDelay = textDelay;
    const auto start = rig.host.nowMicros;
    laufschrift_doppelt(rig.context, bytesOf("A"));
    EXPECT_EQ(rig.host.nowMicros - start, micros * microsPerPass);
  }
}

}  // namespace
}  // namespace lumivox::testing
