/*
 * Tests SimCanvas geometry and its form methods. It covers the three entries of displaySize's list
 * and the picture size and LED positions each gives, and which size digits a column count offers.
 * It also checks that a size change captures what pic2 shows and repaints it, the layout of the
 * frame in a client area, and the clear, capture and repaint methods that move state between
 * ledArray and pic2. Expected pictures come from expectedPicture with the columns, the pitch and
 * the extent.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "sim/display_size.h"
#include "sim/sim_canvas.h"
#include "tests/support/sim_fixtures.h"

namespace lumivox::testing {
namespace {

TEST(CanvasGeometry, EightyColumnsAtSizeThreeIs640By55AndTheLastLedSitsAt633And49) {
  SimCanvas canvas = testCanvas(80, 2, {});
  EXPECT_EQ(canvas.pic2.width(), 640);
  EXPECT_EQ(canvas.pic2.height(), 55);
  canvas.anzeige_loeschen();
  // Column 79 at pitch 8 starts at pixel 632, and the lit square begins one pixel in, at 633. Row
  // 6 gives 48 + 1 = 49. The pixels at 632 and at (637, 53) stay background.
  canvas.drawLed(canvas.pic2, 79, 6, litColour);

  EXPECT_EQ(canvas.pic2.pixel(633, 49), litColour);
  EXPECT_EQ(canvas.pic2.pixel(636, 52), litColour);
  EXPECT_EQ(canvas.pic2.pixel(632, 49), backgroundColour);
  EXPECT_EQ(canvas.pic2.pixel(637, 53), backgroundColour);
  EXPECT_EQ(pixelsOf(canvas.pic2),
            expectedPicture(80, 8, 5, [](int column, int row) { return column == 79 && row == 6; }));
}

// Pairs a list index with the table entry it must return, a column count, and the picture size
// those give.
struct SizeCase {
  int listIndex;
  DisplaySize size;
  int columns;
  int width, height;
};

// Printed in the test list instead of the raw bytes of the case.
void PrintTo(const SizeCase& c, std::ostream* out) { *out << "list entry " << c.listIndex << ", " << c.columns << " columns"; }


class CanvasSizes : public ::testing::TestWithParam<SizeCase> {};

// The width is columns × pitch: 130 × 4 = 520, 95 × 6 = 570 and 80 × 8 = 640. Both pic2 and Pab
// must take the entry's pen width, and a full repaint must draw the model's pattern.
TEST_P(CanvasSizes, TableValuesPictureSizeAndAFullRepaint) {
  const SizeCase& c = GetParam();
  EXPECT_EQ(displaySize(c.listIndex), c.size);
  SimCanvas canvas = testCanvas(c.columns, c.listIndex, {});
  EXPECT_EQ(canvas.pic2.width(), c.width);
  EXPECT_EQ(canvas.pic2.height(), c.height);
  EXPECT_EQ(canvas.pic2.penWidth(), c.size.penWidth);
  EXPECT_EQ(canvas.Pab.penWidth(), c.size.penWidth);

  const auto pattern = [](int column, int row) { return (column * 3 + row) % 4 == 0 || column == row; };
  for (int column = 0; column < c.columns; ++column) {
    for (int row = 0; row < 7; ++row) canvas.ledArray.set(row, column, pattern(column, row));
  }
  canvas.array_refresh();
  EXPECT_EQ(pixelsOf(canvas.pic2), expectedPicture(c.columns, c.size.ledPitch, c.size.ledExtent, pattern));
}

INSTANTIATE_TEST_SUITE_P(AllSizes, CanvasSizes,
                         ::testing::Values(SizeCase{0, {4, 3, 2, 2}, 130, 520, 27},
                                           SizeCase{1, {6, 4, 3, 1}, 95, 570, 41},
                                           SizeCase{2, {8, 5, 4, 0}, 80, 640, 55}));

TEST(CanvasSizes, TheListOffersSmallerSizesOnlyToWideDisplays) {
  const std::vector<std::pair<int, std::vector<int>>> cases = {
      {8, {1, 2, 3}}, {80, {1, 2, 3}}, {96, {1, 2, 3}}, {97, {1, 2}}, {128, {1, 2}}, {129, {1}}, {150, {1}}};
  for (const auto& [columns, digits] : cases) {
    SCOPED_TRACE(columns);
    EXPECT_EQ(offeredSizeDigits(columns), digits);
  }
}

TEST(CanvasSizes, SizeChangeKeepsWhatIsShownAndLaysOutTheFrame) {
  SimCanvas canvas = testCanvas(80, 2, {});
  canvas.anzeige_loeschen();
  const auto pattern = [](int column, int row) { return column % 7 == row; };
  for (int column = 0; column < 80; ++column) {
    for (int row = 0; row < 7; ++row) {
      if (pattern(column, row)) canvas.drawLed(canvas.pic2, column, row, litColour);
    }
  }
  canvas.ledArray.clearAll();  // only the picture knows the text; the size change must capture it
  // The pattern exists only in pic2, so switching to size 0 must capture it and repaint it at
  // pitch 4 and extent 3.
  canvas.selectSize(0);
  EXPECT_EQ(pixelsOf(canvas.pic2), expectedPicture(80, 4, 3, pattern));

  // In a 700 × 300 client area, the 320-pixel picture (80 × 4) is centred at (700 − 320) / 2 =
  // 190. The frame around it starts 8 pixels further left and is 338 wide.
  const CanvasLayout layout = canvasLayout(80, canvas.size(), 700, 300);
  EXPECT_EQ(layout.pic2Left, 190);
  EXPECT_EQ(layout.pic2Width, 320);
  EXPECT_EQ(layout.pic2Height, 27);
  EXPECT_EQ(layout.p1Left, 182);
  EXPECT_EQ(layout.p1Top, 292);
  EXPECT_EQ(layout.p1Width, 338);
  EXPECT_EQ(layout.p1Height, 45);
}

// The model is lit on 14 columns and 8 rows while the display has 12 columns. array_leer clears
// only rows 0 to 6 of the 12 display columns, and pic2 stays as it was.
TEST(CanvasFormMethods, ClearCaptureAndRepaint) {
  SimCanvas canvas = testCanvas(12, 2, {});
  for (int column = 0; column < 14; ++column) {
    for (int row = 0; row < 8; ++row) canvas.ledArray.set(row, column, true);
  }
  const auto pictureBefore = pixelsOf(canvas.pic2);
  canvas.array_leer();
  EXPECT_EQ(modelRow(canvas.ledArray, 0, 0, 13), "............##");
  EXPECT_TRUE(canvas.ledArray.isLit(7, 0)) << "row 7 is not part of the display zone";
  EXPECT_EQ(pixelsOf(canvas.pic2), pictureBefore) << "array_leer draws nothing";

  canvas.ledArray.set(3, 5, true);
  // anzeige_loeschen darkens the display zone in both the model and pic2, but leaves column 12,
  // the staging zone beyond the display, lit.
  canvas.anzeige_loeschen();
  EXPECT_FALSE(canvas.ledArray.isLit(3, 5));
  EXPECT_TRUE(canvas.ledArray.isLit(3, 12)) << "the staging zone is left alone";
  EXPECT_EQ(pixelsOf(canvas.pic2), expectedPicture(12, 8, 5, [](int, int) { return false; }));

  canvas.drawLed(canvas.pic2, 4, 2, litColour);
  canvas.drawLed(canvas.pic2, 11, 0, Rgb{1, 2, 3});  // any colour but the dark one reads as lit
  // array_neu reads pic2 back into the model; any colour other than the dark one counts as lit.
  // After clearing pic2, array_refresh must redraw both LEDs from the model alone.
  canvas.array_neu();
  for (int row = 0; row < 7; ++row) {
    for (int column = 0; column < 12; ++column) {
      SCOPED_TRACE(::testing::Message() << column << "," << row);
      EXPECT_EQ(canvas.ledArray.isLit(row, column), (column == 4 && row == 2) || (column == 11 && row == 0));
    }
  }
  canvas.pic2.clear();
  canvas.array_refresh();
  EXPECT_EQ(pixelsOf(canvas.pic2), expectedPicture(12, 8, 5, [](int column, int row) {
              return (column == 4 && row == 2) || (column == 11 && row == 0);
            }));
}

}  // namespace
}  // namespace lumivox::testing
