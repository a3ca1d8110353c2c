#pragma once

#include <array>

#include "common/rgb.h"

namespace lumivox {

// LED cell sizes of the simulated display; see the LED drawing values.
inline constexpr std::array<int, 12> LedGeometryTable = {2, 4, 6, 8, 3, 3, 4, 5, 2, 2, 1, 0};

// The LED of column c, row r spans (ledOrigin + ledPitch*c, ledOrigin + ledPitch*r) to
// (ledExtent + ledPitch*c, ledExtent + ledPitch*r).
struct LedDrawing {
  int ledPitch = LedGeometryTable[3];
  int ledOrigin = 1;
  int ledExtent = LedGeometryTable[7];
  Rgb ledOnColor{255, 255, 0};
  Rgb ledOffColor{0, 0, 0};
};

}  // namespace lumivox
