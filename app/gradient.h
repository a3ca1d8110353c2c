#pragma once

#include <vector>

#include "common/rgb.h"

namespace lumivox {

struct GradientBand {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
  Rgb color;
};

enum class GradientDirection { Vertical, Horizontal };

// Number of colour bands for a screen of this colour depth in bits per pixel.
int gradientBandCount(int colorDepth);

// The rectangles `paintGradient` fills, in order, for a client area of width x height pixels: from colour
// `bottom` at the bottom (or right) to about colour `top` at the top (or left). Later rectangles may
// overlap earlier ones.
std::vector<GradientBand> paintGradient(int width, int height, Rgb top, Rgb bottom, GradientDirection direction,
                                        int bandCount);

}  // namespace lumivox
