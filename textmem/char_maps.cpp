#include "textmem/char_maps.h"

#include <algorithm>

namespace lumivox {

namespace {

// 0x80..0x9F are where Windows-1252 differs from Latin-1.
constexpr std::array<char32_t, 32> windowsHighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

const std::array<DisplayCharMap::Pair, 9> DisplayCharMap::pairs{{
    {0x5B, 0xC4, U'Ä'},
    {0x5C, 0xD6, U'Ö'},
    {0x5D, 0xDC, U'Ü'},
    {0x7B, 0xE4, U'ä'},
    {0x7C, 0xF6, U'ö'},
    {0x7D, 0xFC, U'ü'},
    {0x7E, 0xDF, U'ß'},
    {0x7F, 0xA7, U'§'},
    {0x89, 0x80, U'€'},
}};

std::optional<std::uint8_t> DisplayCharMap::displayByteFor(char32_t character) {
  const auto* pair = std::find_if(pairs.begin(), pairs.end(), [&](const Pair& p) { return p.character == character; });
  if (pair == pairs.end()) return std::nullopt;
  return pair->displayByte;
}

std::optional<char32_t> DisplayCharMap::characterFor(std::uint8_t displayByte) {
  const auto* pair =
      std::find_if(pairs.begin(), pairs.end(), [&](const Pair& p) { return p.displayByte == displayByte; });
  if (pair == pairs.end()) return std::nullopt;
  return pair->character;
}

std::uint8_t DisplayCharMap::toWindowsForm(std::uint8_t byte) {
  const auto* pair = std::find_if(pairs.begin(), pairs.end(), [&](const Pair& p) { return p.displayByte == byte; });
  return pair == pairs.end() ? byte : pair->windowsByte;
}

std::uint8_t DisplayCharMap::toDisplayForm(std::uint8_t byte) {
  const auto* pair = std::find_if(pairs.begin(), pairs.end(), [&](const Pair& p) { return p.windowsByte == byte; });
  return pair == pairs.end() ? byte : pair->displayByte;
}

char32_t windows1252ToUnicode(std::uint8_t byte) {
  if (byte >= 0x80 && byte <= 0x9F) return windowsHighControls[byte - 0x80];
  return byte;
}

std::optional<std::uint8_t> unicodeToWindows1252(char32_t character) {
  if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) return static_cast<std::uint8_t>(character);
  const auto* found = std::find(windowsHighControls.begin(), windowsHighControls.end(), character);
  if (found == windowsHighControls.end()) return std::nullopt;
  return static_cast<std::uint8_t>(0x80 + (found - windowsHighControls.begin()));
}

}  // namespace lumivox
