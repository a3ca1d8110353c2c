/*
 * Maps each control code byte to its action, the bytes read past it, whether the segment is kept,
 * and the effect letter set afterwards.
 */
#include "sim/control_code_table.h"

namespace lumivox {

CodeRule codeRule(std::uint8_t code) {
  using A = CodeAction;
  switch (code) {
    case 0:
      return {A::WideOff, 1, false, 'L'};
    case 1:
      return {A::Blink, 1, false, 'L'};
    case 2:
      return {A::SelectEffect, 1, false, 'C'};
    case 4:
      return {A::SelectEffect, 1, false, 'E'};
    case 7:
      return {A::SelectEffect, 1, false, 'H'};
    case 8:
      return {A::SelectEffect, 1, false, 'I'};
    case 9:
      return {A::ClearDisplay, 1, true, 'J'};
    case 17:
      return {A::SelectEffect, 1, false, 'l'};
    case 19:
      return {A::SelectEffect, 1, false, 'N'};
    case 21:
      return {A::Pause, 1, false, 'L'};
    case 23:
      // Only WideOn leaves `currentEffect` as it was; every other known code sets it.
      return {A::WideOn, 1, false, 0};
    case 24:
      // Tempo and Brightness also consume the digit after the code, so they advance two bytes.
      return {A::Tempo, 2, false, 'L'};
    case 26:
      return {A::Brightness, 2, false, 'L'};
    case 27:
      return {A::SelectEffect, 1, false, 'V'};
    case 28:
      return {A::SelectEffect, 1, false, 'W'};
    default:
      return {};
  }
}

}  // namespace lumivox
