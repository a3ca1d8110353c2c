/*
 * Tests the display character map, which converts between display bytes, Windows-1252 bytes and
 * Unicode characters. It also tests the Windows-1252 conversion against fixed rows, against the C
 * library's iconv, by a round trip of every byte, and for characters the code page lacks.
 */
#include "textmem/char_maps.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include "common/windows1252.h"

namespace lumivox {
namespace {

TEST(DisplayCharMap, MapsEachOfTheNinePairsBothWays) {
  struct Row {
    std::uint8_t display;
    std::uint8_t windows;
    char32_t character;
  };
  const Row rows[] = {{0x5B, 0xC4, U'Ä'}, {0x5C, 0xD6, U'Ö'}, {0x5D, 0xDC, U'Ü'},
                      {0x7B, 0xE4, U'ä'}, {0x7C, 0xF6, U'ö'}, {0x7D, 0xFC, U'ü'},
                      {0x7E, 0xDF, U'ß'}, {0x7F, 0xA7, U'§'}, {0x89, 0x80, U'€'}};
  // Checking the count makes sure the table lists every pair, so an extra pair in the map would
  // fail here.
  ASSERT_EQ(DisplayCharMap::pairs.size(), std::size(rows));
  for (const auto& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.display));
    // Each pair is checked in all four directions, and also against the Windows-1252 table, so the
    // map and the code page agree.
    EXPECT_EQ(DisplayCharMap::displayByteFor(row.character), row.display);
    EXPECT_EQ(DisplayCharMap::characterFor(row.display), row.character);
    EXPECT_EQ(DisplayCharMap::toWindowsForm(row.display), row.windows);
    EXPECT_EQ(DisplayCharMap::toDisplayForm(row.windows), row.display);
    EXPECT_EQ(windows1252ToUnicode(row.windows), row.character);
  }
}

TEST(DisplayCharMap, LeavesEveryOtherByteAlone) {
  EXPECT_EQ(DisplayCharMap::toWindowsForm(0x41), 0x41);
  // A byte already in the target form is not mapped again, so converting twice gives the same
  // result as converting once.
  EXPECT_EQ(DisplayCharMap::toWindowsForm(0xE4), 0xE4);  // already the Windows form
  EXPECT_EQ(DisplayCharMap::toDisplayForm(0x7B), 0x7B);  // already the display form
  EXPECT_EQ(DisplayCharMap::toDisplayForm(0x0D), 0x0D);
  EXPECT_FALSE(DisplayCharMap::characterFor(0xE4).has_value());
  EXPECT_FALSE(DisplayCharMap::displayByteFor(U'{').has_value());
}

TEST(Windows1252, DiffersFromLatin1Between0x80And0x9F) {
  const std::pair<std::uint8_t, char32_t> rows[] = {
      {0x80, U'€'},     {0x89, U'‰'},     {0x8A, U'Š'}, {0x92, U'’'}, {0x9F, U'Ÿ'},
      {0x81, U'\x81'},  {0x41, U'A'},     {0xA0, U'\xA0'}, {0xE4, U'ä'}, {0xFF, U'ÿ'}};
  for (const auto& [byte, character] : rows) {
    SCOPED_TRACE(static_cast<int>(byte));
    EXPECT_EQ(windows1252ToUnicode(byte), character);
    EXPECT_EQ(unicodeToWindows1252(character), byte);
  }
}

// The C library's converter is an independent reference for the whole code page.
TEST(Windows1252, AgreesWithTheSystemConverterOnEveryAssignedByte) {
  const iconv_t converter = iconv_open("UTF-32LE", "WINDOWS-1252");
  if (converter == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "no Windows-1252 converter on this system";
  for (int byte = 0; byte < 256; ++byte) {
    char in = static_cast<char>(byte);
    char32_t out = 0;
    char* inPointer = &in;
    char* outPointer = reinterpret_cast<char*>(&out);
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    // Resetting the conversion state before each byte keeps one byte's result from affecting the
    // next.
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    // Bytes that iconv rejects as unassigned are skipped. Only bytes it converts are compared.
    if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<std::size_t>(-1)) continue;
    EXPECT_EQ(windows1252ToUnicode(static_cast<std::uint8_t>(byte)), out) << byte;
  }
  iconv_close(converter);
}

TEST(Windows1252, EveryByteSurvivesTheRoundTrip) {
  for (int byte = 0; byte < 256; ++byte) {
    // Covers all 256 bytes, the unassigned ones included.
    EXPECT_EQ(unicodeToWindows1252(windows1252ToUnicode(static_cast<std::uint8_t>(byte))), byte) << byte;
  }
}

TEST(Windows1252, HasNoCodeForCharactersOutsideTheCodePage) {
  // U+0080 and U+009F have no code because their bytes hold other characters, while unassigned
  // bytes such as 0x81 keep their own code point.
  for (const char32_t character : {U'\x80', U'\x9F', U'Ā', U'→', U'😀'}) {
    EXPECT_FALSE(unicodeToWindows1252(character).has_value()) << static_cast<std::uint32_t>(character);
  }
}

}  // namespace
}  // namespace lumivox
