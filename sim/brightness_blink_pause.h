#pragma once

#include <array>
#include <cstdint>

#include "common/rgb.h"
#include "sim/effect_context.h"

namespace lumivox {

// Percent of the chosen lit colour at brightness levels 0 to 5.
inline constexpr std::array<int, 6> brightnessPercent{0, 50, 60, 70, 85, 100};

// The lit colour at a brightness level: each component scaled by the level's percent, rounded down. Levels
// above 5 count as 5.
Rgb dimmedColour(Rgb base, std::uint8_t level);

// Brightness ("Helligkeit"): captures the picture, sets `ledOnColor` to `ledOnBaseColor` at the level and
// repaints every LED without clearing the picture first.
void helligkeit(EffectContext& context, std::uint8_t level);
// Blink ("Blinken"): the display dark until the next full second of the wall clock, then shown again until
// the one after. The model is not changed.
void blinken(EffectContext& context);
// Pause: holds the picture until the wall clock's second has changed twice (one to two seconds).
void pause(EffectContext& context);

// Yields to the window system until the wall clock shows another second than when it was called.
void waitForNextWallSecond(Host& host);

}  // namespace lumivox
