/*
 * Tests GraphicCharacter pixel access and the byte layout of GraphicSet. A character is a width
 * byte plus seven row bytes, and bit 7 of a row byte is the leftmost of its eight columns. A set
 * holds 32 characters in 256 bytes, character g at bytes 8g to 8g+7. Pixels and characters out of
 * range read as dark or zero, and writes to them are ignored.
 */
#include "graphics/graphic_set.h"

#include <gtest/gtest.h>

#include "tests/support/graphics_fixture.h"

namespace lumivox {
namespace {

using testing::numbered;

TEST(GraphicCharacter, BitSevenIsTheLeftColumnAndBitZeroTheRight) {
  struct Case {
    std::uint8_t rowByte;
    int litColumn;
  } cases[] = {{0x80, 0}, {0x40, 1}, {0x20, 2}, {0x10, 3}, {0x08, 4}, {0x04, 5}, {0x02, 6}, {0x01, 7}};
  for (const auto& c : cases) {
    for (int row = 0; row < GraphicCharacter::rowCount; ++row) {
      SCOPED_TRACE(::testing::Message() << "row byte " << int(c.rowByte) << " in row " << row);
      GraphicCharacter character;
      character.rows[static_cast<std::size_t>(row)] = c.rowByte;
      for (int r = 0; r < GraphicCharacter::rowCount; ++r) {
        for (int column = 0; column < GraphicCharacter::columnCount; ++column) {
          // Only that one pixel may be lit; every other cell in all seven rows stays dark.
          EXPECT_EQ(character.pixel(column, r), r == row && column == c.litColumn) << column << "," << r;
        }
      }
    }
  }
}

TEST(GraphicCharacter, SettingAPixelChangesOnlyItsBit) {
  GraphicCharacter character;
  character.rows = {0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x5A};
  character.setPixel(0, 0, true);
  character.setPixel(7, 6, true);
  character.setPixel(3, 1, false);
  character.setPixel(1, 6, false);
  // 0xFF with column 3 cleared gives 0xEF; 0x5A with column 7 set gives 0x5B, then column 1
  // cleared gives 0x1B.
  EXPECT_EQ(character.rows, (std::array<std::uint8_t, 7>{0x80, 0xEF, 0x00, 0x00, 0x00, 0x00, 0x1B}));
  // A default character has width 8, and setting pixels leaves the width alone.
  EXPECT_EQ(character.width, 8);
}

TEST(GraphicCharacter, PixelsOutsideTheCellAreDarkAndCannotBeSet) {
  GraphicCharacter character;
  character.rows.fill(0xFF);
  const GraphicCharacter before = character;
  // Columns below 0 or above 7 and rows below 0 or above 6.
  for (const auto& [column, row] : {std::pair{-1, 0}, {8, 0}, {0, -1}, {0, 7}, {100, 100}, {-5, 3}}) {
    SCOPED_TRACE(::testing::Message() << column << "," << row);
    EXPECT_FALSE(character.pixel(column, row));
    character.setPixel(column, row, false);
    // Even on a fully lit cell, clearing an outside pixel changes nothing.
    EXPECT_EQ(character, before);
  }
}

TEST(GraphicSet, CharacterGLiesAtBytes8gTo8gPlus7) {
  const Bytes bytes = numbered(GraphicSet::byteCount);
  const auto set = GraphicSet::fromBytes(bytes);
  for (std::size_t g : {0u, 1u, 3u, 17u, 31u}) {
    SCOPED_TRACE(g);
    const auto character = set.character(g);
    EXPECT_EQ(character.width, bytes[8 * g]);
    for (std::size_t r = 0; r < 7; ++r) EXPECT_EQ(character.rows[r], bytes[8 * g + 1 + r]) << r;
  }
}

TEST(GraphicSet, ReplacingACharacterWritesItsEightBytesOnly) {
  const Bytes bytes = numbered(GraphicSet::byteCount);
  auto set = GraphicSet::fromBytes(bytes);
  set.setCharacter(5, {8, {1, 2, 3, 4, 5, 6, 7}});
  Bytes expected = bytes;
  const Bytes character{8, 1, 2, 3, 4, 5, 6, 7};
  // Character 5 begins at byte 8·5 = 40.
  std::copy(character.begin(), character.end(), expected.begin() + 40);
  EXPECT_EQ(Bytes(set.bytes().begin(), set.bytes().end()), expected);

  // Index 32 lies past the last character, so nothing is written.
  set.setCharacter(32, {8, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}});
  EXPECT_EQ(Bytes(set.bytes().begin(), set.bytes().end()), expected);
  // Reading that index gives width 0 and all-dark rows.
  EXPECT_EQ(set.character(32), (GraphicCharacter{0, {}}));
}

TEST(GraphicSet, FromBytesOfAnyLengthFillsWithZeroAndIgnoresTheRest) {
  for (std::size_t length : {0u, 1u, 7u, 8u, 255u, 256u, 257u, 1000u}) {
    SCOPED_TRACE(length);
    const Bytes input = numbered(length, 1);
    Bytes expected = input;
    // Short input is padded with zeros to 256 bytes, and input longer than 256 bytes is cut off.
    expected.resize(GraphicSet::byteCount, 0);
    const auto set = GraphicSet::fromBytes(input);
    EXPECT_EQ(Bytes(set.bytes().begin(), set.bytes().end()), expected);
  }
}

}  // namespace
}  // namespace lumivox
