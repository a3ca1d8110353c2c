/*
 * Tests editorThumbnailOf, which draws a GraphicCharacter as a 64 × 56 picture. Each of the 8 × 7
 * pixels becomes a 7 × 7 square at (8·column, 8·row), yellow when lit and dark blue when not. A
 * one-pixel blue line runs at x = 8c + 7 and at y = 8r + 7.
 */
#include "graphics/editor_thumbnail.h"

#include <gtest/gtest.h>

namespace lumivox {
namespace {

constexpr Rgb Yellow{255, 255, 0};
constexpr Rgb DarkBlue{0, 0, 128};
constexpr Rgb Blue{0, 0, 192};

TEST(EditorThumbnail, EachPixelIsASevenPixelSquareWithAOnePixelGap) {
  GraphicCharacter character;
  character.rows[1] = 0x81;  // columns 0 and 7 of row 1
  const Picture thumbnail = editorThumbnailOf(character);
  ASSERT_EQ(EditorThumbnail::width, 64);
  ASSERT_EQ(EditorThumbnail::height, 56);
  // Lit row 1 covers y 8 to 14. Column 0 spans x 0 to 6 and column 7 spans x 56 to 62, while (63,
  // 8) and (7, 8) fall on gap lines. (62, 54) lies in the unlit bottom-right square.
  struct Case {
    int x, y;
    Rgb colour;
  } cases[] = {
      {0, 0, DarkBlue},  {6, 6, DarkBlue}, {7, 0, Blue},     {0, 7, Blue},      {7, 7, Blue},
      {8, 8, DarkBlue},  {1, 9, Yellow},   {0, 8, Yellow},   {6, 14, Yellow},   {7, 8, Blue},
      {0, 15, Blue},     {56, 8, Yellow},  {62, 14, Yellow}, {63, 8, Blue},     {8, 9, DarkBlue},
      {55, 9, Blue},     {62, 54, DarkBlue}, {63, 55, Blue}, {62, 55, Blue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "(" << c.x << ", " << c.y << ")");
    EXPECT_EQ(thumbnail.at(c.x, c.y), c.colour);
  }
}

// Width 3 does not crop the picture. Any single lit pixel shows as exactly one 7 × 7 square, which
// is 49 yellow pixels.
TEST(EditorThumbnail, EveryPixelOfEveryRowByteIsShownWhateverTheWidth) {
  for (int row = 0; row < GraphicCharacter::rowCount; ++row) {
    for (int column = 0; column < GraphicCharacter::columnCount; ++column) {
      GraphicCharacter character;
      character.width = 3;
      character.setPixel(column, row, true);
      const Picture thumbnail = editorThumbnailOf(character);
      int yellow = 0;
      for (const std::uint32_t p : thumbnail.pixels()) yellow += unpackPixel(p) == Yellow ? 1 : 0;
      EXPECT_EQ(yellow, 49);
      EXPECT_EQ(thumbnail.at(8 * column + 1, 8 * row + 1), Yellow) << column << ", " << row;
    }
  }
}

}  // namespace
}  // namespace lumivox
