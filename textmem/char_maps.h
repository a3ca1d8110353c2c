#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace lumivox {

// The nine characters the display keeps at positions of its own.
struct DisplayCharMap {
  struct Pair {
    std::uint8_t displayByte;
    std::uint8_t windowsByte;  // the character's Windows-1252 code
    char32_t character;
  };
  static const std::array<Pair, 9> pairs;

  // The display byte of one of the nine characters, nothing for any other character.
  static std::optional<std::uint8_t> displayByteFor(char32_t character);
  // The character a display byte stands for, nothing for bytes outside the map.
  static std::optional<char32_t> characterFor(std::uint8_t displayByte);
  // A display byte becomes the Windows-1252 code of its character; every other byte stays.
  static std::uint8_t toWindowsForm(std::uint8_t byte);
  // The Windows-1252 code of one of the nine characters becomes its display byte; every other byte stays.
  static std::uint8_t toDisplayForm(std::uint8_t byte);
};

}  // namespace lumivox
