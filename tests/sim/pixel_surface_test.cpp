/*
 * Tests the PixelSurface drawing operations (framed rectangles, left scrolls and clipped block
 * copies) by printing each surface as rows of characters. It also tests LedArray growth, its
 * writes out of range and its clearing. Last, it tests a SimCanvas laying a 4000-letter text into
 * its LED model.
 */
#include "sim/pixel_surface.h"

#include <gtest/gtest.h>

#include "sim/led_array.h"
#include "sim/sim_canvas.h"
#include "tests/support/sim_fixtures.h"

namespace lumivox::testing {
namespace {

constexpr Rgb red{250, 1, 2};
constexpr Rgb blue{3, 4, 240};

// The surface as rows of characters: '.' background, 'r' red, 'b' blue, '?' anything else.
std::vector<std::string> rowsOf(const PixelSurface& surface) {
  std::vector<std::string> rows;
  for (int y = 0; y < surface.height(); ++y) {
    std::string row;
    for (int x = 0; x < surface.width(); ++x) {
      const Rgb c = surface.pixel(x, y);
      // The background is tested first, so a red or blue background would still print '.'; any
      // unexpected colour shows as '?' and fails the row comparison.
      row += c == surface.background() ? '.' : c == red ? 'r' : c == blue ? 'b' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

// Fresh pixels must be the background, because every expected row prints untouched pixels as '.';
// so the background is set before the resize.
PixelSurface surface(int width, int height) {
  PixelSurface s;
  s.setBackground(backgroundColour);
  s.resize(width, height);
  return s;
}

TEST(PixelSurface, RectanglesAreFramesOfThePenWidthClippedToThePicture) {
  PixelSurface s = surface(8, 6);
  s.setPenWidth(1);
  // The right and bottom coordinates are exclusive: (1,1)-(7,6) frames columns 1 to 6 and rows 1
  // to 5, and column 7 stays background.
  s.drawRectangle(1, 1, 7, 6, red);
  s.setPenWidth(2);
  // With pen width 2 the frame covers columns and rows -1 to 1; what stays inside is the 2×2 blue
  // block, painted over the red corner at (1,1).
  s.drawRectangle(-1, -1, 2, 2, blue);  // half outside: clipped
  EXPECT_EQ(rowsOf(s),
            (std::vector<std::string>{"bb......", "bbrrrrr.", ".r....r.", ".r....r.", ".r....r.", ".rrrrrr."}));
}

TEST(PixelSurface, ScrollMovesTheAreaOnePixelLeftAndKeepsTheUncoveredColumn) {
  PixelSurface s = surface(6, 2);
  s.setPenWidth(1);
  s.drawRectangle(1, 0, 2, 2, red);
  s.drawRectangle(3, 0, 4, 1, blue);
  s.drawRectangle(5, 0, 6, 2, red);
  // Before this call the rows are ".r.b.r" and ".r...r". Only row 0, columns 0 to 4, moves left;
  // column 4 keeps its '.' and column 5 is untouched, giving "r.b..r".
  s.scrollLeftOnePixel(5, 1);
  EXPECT_EQ(rowsOf(s), (std::vector<std::string>{"r.b..r", ".r...r"}));
  s.scrollLeftOnePixel(100, 100);  // larger than the picture: the whole picture
  // In row 0, ".b..r" comes from shifting "r.b..r" and the last 'r' is kept; in row 1, "r...r"
  // comes from ".r...r" and again the last 'r' is kept.
  EXPECT_EQ(rowsOf(s), (std::vector<std::string>{".b..rr", "r...rr"}));
}

TEST(PixelSurface, BlockCopiesClipAgainstBothSurfacesAndMayOverlapThemselves) {
  PixelSurface source = surface(4, 2);
  source.setPenWidth(1);
  source.drawRectangle(0, 0, 2, 1, red);
  source.drawRectangle(2, 1, 4, 2, blue);
  PixelSurface target = surface(5, 3);
  // Source column -1 falls outside, so source column 0 lands at target column 3. Source rows 0 and
  // 1 give "rr" and ".." in target rows 1 and 2; everything past either surface is dropped.
  target.copyBlock(source, -1, 0, 10, 10, 2, 1);  // starts left of the source and runs past both
  EXPECT_EQ(rowsOf(target), (std::vector<std::string>{".....", "...rr", "....."}));
  // Of the source's two blue pixels at row 1, columns 2 and 3, the first would go to column -1 and
  // is dropped; the second lands at (0,0).
  target.copyBlock(source, 2, 1, 2, 1, -1, 0);
  EXPECT_EQ(rowsOf(target), (std::vector<std::string>{"b....", "...rr", "....."}));
  target.copyBlock(target, 2, 1, 3, 1, 3, 1);  // within itself, overlapping to the right
  // The copy takes ".rr" from columns 2 to 4 to columns 3 to 5, and column 5 is clipped. A naive
  // left-to-right copy would spread the '.' and give "....."; "....r" shows that the source is
  // read as it was before the copy.
  EXPECT_EQ(rowsOf(target), (std::vector<std::string>{"b....", "....r", "....."}));
  // The destination lies wholly outside the target, so nothing changes.
  target.copyBlock(source, 0, 0, 4, 2, 9, 9);
  EXPECT_EQ(target.pixel(-1, 0), backgroundColour) << "reads outside give the background";
  EXPECT_EQ(target.pixel(5, 0), backgroundColour);
}

TEST(LedArray, GrowsForWhatIsWrittenAndIgnoresWritesOutsideIt) {
  LedArray leds;
  // A read far past any write is simply false.
  EXPECT_FALSE(leds.isLit(0, 70000));
  leds.set(3, 70000, true);
  EXPECT_TRUE(leds.isLit(3, 70000));
  // Writing column 70000 grows the array to at least 70001 columns.
  EXPECT_GE(leds.columnCapacity(), 70001);
  // Row 8 and the negative indices are out of range; the reads below show that such writes are
  // dropped.
  leds.set(8, 5, true);
  leds.set(-1, 5, true);
  leds.set(2, -4, true);
  EXPECT_FALSE(leds.isLit(8, 5));
  EXPECT_FALSE(leds.isLit(2, -4));
  // The cleared range runs past the capacity.
  leds.clearColumns(69990, 80000);
  EXPECT_FALSE(leds.isLit(3, 70000));
  leds.set(7, 10, true);
  leds.clearAll();
  EXPECT_FALSE(leds.isLit(7, 10));
  // clearAll also gives up the grown columns.
  EXPECT_EQ(leds.columnCapacity(), 0);
}

TEST(LedArray, TheStagingZoneHoldsAWideTextOfThousandsOfLetters) {
  SimCanvas canvas = testCanvas(80, 2, {{'#', {8, {0xFF, 0, 0, 0, 0, 0, 0x81}}}});
  const Bytes text(4000, '#');
  // Each letter advances 19 columns from the start at 80, so the text ends at column 76080, well
  // beyond 65535 columns.
  EXPECT_EQ(canvas.renderText(text, 80, true), 80 + 4000 * 19);
  // Row 0 from two columns before the last letter: two dark, 16 lit, and four dark up to the
  // text's end.
  EXPECT_EQ(modelRow(canvas.ledArray, 0, 80 + 3999 * 19 - 2, 80 + 4000 * 19), ".." + std::string(16, '#') + "....");
  EXPECT_EQ(modelRow(canvas.ledArray, 6, 80 + 3999 * 19, 80 + 3999 * 19 + 16), "##............##.");
}

}  // namespace
}  // namespace lumivox::testing
