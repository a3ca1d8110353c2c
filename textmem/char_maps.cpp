/*
 * Translates between display bytes, Windows-1252 codes and Unicode characters for the nine
 * characters in one shared table. Each function searches the table on one column and returns
 * another column of the first matching row.
 */
#include "textmem/char_maps.h"

#include <algorithm>

namespace lumivox {

// Each row is display byte, Windows-1252 byte and character. All four functions read only this
// table, so a new row changes every direction of lookup.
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
  // For example 0x5B becomes 0xC4, while 0x41 matches no display byte and comes back unchanged.
  return pair == pairs.end() ? byte : pair->windowsByte;
}

std::uint8_t DisplayCharMap::toDisplayForm(std::uint8_t byte) {
  const auto* pair = std::find_if(pairs.begin(), pairs.end(), [&](const Pair& p) { return p.windowsByte == byte; });
  return pair == pairs.end() ? byte : pair->displayByte;
}

}  // namespace lumivox
