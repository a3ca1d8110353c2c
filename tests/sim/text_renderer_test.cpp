#include <gtest/gtest.h>

#include "sim/sim_canvas.h"
#include "tests/support/sim_fixtures.h"

namespace lumivox::testing {
namespace {

constexpr std::uint8_t full = 0xFF;

class TextRendering : public ::testing::Test {
 protected:
  // 'A' a block of width 5, 'B' width 3 with the row byte 0xA0, 'C' width 10 with every bit set; graphic 7
  // a block of width 8, graphic 12 a pattern of width 8.
  SimCanvas canvas =
      testCanvas(80, 2,
                 {{'A', {5, {full, full, full, full, full, full, full}}},
                  {'B', {3, {0xA0, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0, 0xA0}}},
                  {'C', {10, {full, full, full, full, full, full, full}}}},
                 {{7, {8, {full, full, full, full, full, full, full}}}, {12, {8, {0x81, 0, 0, 0, 0, 0, 0x42}}}});

  void fillLit(int first, int last) {
    for (int column = first; column <= last; ++column) {
      for (int row = 0; row < 7; ++row) canvas.ledArray.set(row, column, true);
    }
  }
};

TEST_F(TextRendering, NormalGlyphTakesItsWidthAndOneDarkColumn) {
  fillLit(0, 40);
  EXPECT_EQ(canvas.renderText(bytesOf("AA"), 10, false), 22);
  EXPECT_EQ(modelRow(canvas.ledArray, 3, 9, 23), "######.#####.##");
  EXPECT_EQ(canvas.measureText(bytesOf("AA"), false), 12);
}

TEST_F(TextRendering, WideGlyphDoublesEveryColumnAndLeavesThreeDarkColumns) {
  fillLit(0, 40);
  EXPECT_EQ(canvas.renderText(bytesOf("A"), 10, true), 23);
  EXPECT_EQ(modelRow(canvas.ledArray, 0, 9, 24), "###########...##");
  EXPECT_EQ(canvas.measureText(bytesOf("A"), true), 13);
}

TEST_F(TextRendering, RowBitsDecideTheColumnsAndColumnsFromEightOnAreDark) {
  EXPECT_EQ(canvas.renderText(bytesOf("BC"), 0, false), 15);
  EXPECT_EQ(modelRow(canvas.ledArray, 6, 0, 15), "#.#.########....");
  EXPECT_EQ(canvas.renderText(bytesOf("B"), 20, true), 29);
  EXPECT_EQ(modelRow(canvas.ledArray, 6, 20, 29), "##..##....");
}

TEST_F(TextRendering, GraphicCharactersJoinWithoutAGap) {
  const Bytes text{6, '0', '7', 6, '1', '2', 'A'};
  fillLit(0, 40);
  EXPECT_EQ(canvas.renderText(text, 2, true), 2 + 16 + 13) << "graphics keep their width in wide lettering";
  EXPECT_EQ(modelRow(canvas.ledArray, 0, 1, 18), "##########......##");
  EXPECT_EQ(modelRow(canvas.ledArray, 1, 10, 17), "........");
  EXPECT_EQ(modelRow(canvas.ledArray, 6, 10, 17), ".#....#.");
  EXPECT_EQ(canvas.measureText(text, false), 8 + 8 + 6);
}

TEST_F(TextRendering, RecordsBeyondTheEndOfAFileAreEmpty) {
  // Graphic 40 lies beyond the 32 records of the file; digits missing at the end read as 0 or stop early.
  EXPECT_EQ(canvas.measureText(Bytes{6, '4', '0'}, false), 0);
  EXPECT_EQ(canvas.measureText(Bytes{6, '7'}, false), 8);
  EXPECT_EQ(canvas.measureText(Bytes{6}, false), 0);

  Bytes truncated(4 + 9 * 65 + 3, 0);  // the record of 'A' holds its width and two rows, then the file ends
  truncated[4 + 9 * 65] = 4;
  truncated[4 + 9 * 65 + 1] = 0xF0;
  truncated[4 + 9 * 65 + 2] = 0xF0;
  canvas.fontFile = GlyphFile(truncated, characterSetLayout);
  EXPECT_EQ(canvas.fetchGlyph('A'), (Glyph{4, {0xF0, 0xF0, 0, 0, 0, 0, 0, 0}}));
  EXPECT_EQ(canvas.fetchGlyph(0xFF), Glyph{});
  fillLit(0, 10);
  EXPECT_EQ(canvas.renderText(bytesOf("AB"), 0, false), 6);
  EXPECT_EQ(modelRow(canvas.ledArray, 1, 0, 7), "####..##");
  EXPECT_EQ(modelRow(canvas.ledArray, 2, 0, 7), "......##");
}

}  // namespace
}  // namespace lumivox::testing
