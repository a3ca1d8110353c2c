#include "sim/led_colour_choice.h"

#include <algorithm>
#include <cstdint>

namespace lumivox {

namespace {

std::uint8_t scaled(std::uint8_t component, int brightness) {
  // b·c/5 rounded half up, in whole numbers.
  return static_cast<std::uint8_t>((2 * brightness * component + 5) / 10);
}

}  // namespace

Rgb chosenLitColour(Rgb base, int brightness) {
  const int b = std::clamp(brightness, 0, 5);
  return {scaled(base.r, b), scaled(base.g, b), scaled(base.b, b)};
}

}  // namespace lumivox
