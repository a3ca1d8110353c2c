#pragma once

#include <cstdint>

namespace lumivox {

// What a control code that ends a segment does in the simulation.
enum class CodeAction {
  None,          // a code without a meaning: skipped
  WideOff,       // A
  Blink,         // B
  SelectEffect,  // C, E, H, I, L, N, V, W: the next segment plays with `effect`
  ClearDisplay,  // J
  Pause,         // P
  WideOn,        // R
  Tempo,         // S with a digit
  Brightness,    // U with a digit
};

struct CodeRule {
  CodeAction action = CodeAction::None;
  int advance = 1;            // bytes from the code to the next byte to read
  bool keepsSegment = false;  // the collected segment stays (only J)
  // `currentEffect` afterwards; 0 leaves it unchanged.
  char effectAfter = 0;
};

// The rule of a code byte. Codes 3, 6, 18 and 31 are fields inside a segment and never come here; they and
// every byte without a meaning in the simulation (5, 10 to 16, 20, 22, 25, 29, 30, and bytes from 32 on) get
// CodeAction::None.
CodeRule codeRule(std::uint8_t code);

}  // namespace lumivox
