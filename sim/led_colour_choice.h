#pragma once

#include <array>

#include "common/rgb.h"

namespace lumivox {

// The classic 16-colour palette of the LED colour choice: cells 0 to 7 the left column, 8 to 15 the right,
// top to bottom.
inline constexpr std::array<Rgb, 16> ledColourPalette = {{
    {0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128}, {128, 0, 0},   {128, 0, 128},
    {128, 128, 0},   {192, 192, 192}, {128, 128, 128}, {0, 0, 255}, {0, 255, 0},   {0, 255, 255},
    {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
}};

// The lit colour of a newly chosen base colour at simulation brightness b (1 to 5): each component becomes
// b × (component / 5), rounded to the nearest integer.
Rgb chosenLitColour(Rgb base, int brightness);

}  // namespace lumivox
