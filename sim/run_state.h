#pragma once

#include <cstdint>

#include "common/bytes.h"

namespace lumivox {

// `wideTableOffset` while wide lettering ("Breitschrift") is on; 0 is normal lettering.
inline constexpr std::int16_t wideLetteringOffset = 1008;

// The run state of the simulation, shared by the interpreter and the effect routines.
struct RunState {
  Bytes playText;                 // the chain text being played
  std::int32_t playPosition = 1;  // 1-based index of the next byte of playText
  Bytes segmentText;              // printable characters collected since the last control code
  // Effect of the next segment: 'L' running text, 'E' shoot-in, 'I' jump-in, 'N' unfold, 'V' vertical roll,
  // 'W' wipe, 'H' effect star, 'l' trickle, 'C' close, 'J' clear display.
  char currentEffect = 'L';
  std::int16_t wideTableOffset = 0;
  std::uint8_t brightnessLevel = 5;
  double textDelay = 0;          // busy passes of one running-text pixel step (may be fractional)
  std::int32_t effectDelay = 0;  // busy passes of one effect step before the effect's own divisor
  bool stopRequested = false;    // the run is to end
  bool scrollRunning = false;    // true while a running text scrolls
  int renderCursor = 0;          // the render column the effects share

  bool wideLettering() const { return wideTableOffset == wideLetteringOffset; }
};

}  // namespace lumivox
