#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace lumivox {

// What follows a code in the text.
enum class ParameterKind {
  None,
  Level,          // one digit "1" to "5" (S, U)
  GraphicNumber,  // two digits "00" to "31" (G)
  SlotNumber,     // two digits "00" to "50" (X)
  Date,           // "dd.mm.yy" (D)
  Time,           // "hh:mm" (Z)
  TimeSeconds,    // "hh:mm:ss" (M)
};

// One control code: its byte, its letter in the editor, its code button and what follows it.
struct ControlCode {
  std::uint8_t byte;
  char letter;
  std::optional<int> button;      // index of `Command1`; none for codes the editor cannot insert
  std::string_view caption;       // caption of that button
  std::string_view label;         // caption of the label under the button
  bool hidden;                    // button and label exist but are not shown (M)
  ParameterKind parameter;
  int parameterLength;            // characters that follow the code when it is inserted
  int greenRunLength;             // characters formatted as parameters when a slot is shown
};

// All 26 codes that have a letter, in letter order.
extern const std::array<ControlCode, 26> controlCodes;

// The code with this byte, or nullptr for bytes that are no code (10 to 15 and from 32 on).
const ControlCode* controlCodeForByte(std::uint8_t byte);
// The code with this capital letter, or nullptr for anything but "A" to "Z".
const ControlCode* controlCodeForLetter(char32_t letter);

// Letters by code and codes by letter, as built at start-up.
struct CodeLetterTable {
  // Indexed by code byte 0..31; empty for 10..15.
  static const std::array<std::string_view, 32> letters;
  // Indexed by letter number (letter minus "A").
  static const std::array<std::uint8_t, 26> codes;
};

}  // namespace lumivox
