/*
 * Computes a two-colour gradient's rectangles in fixed point. Components and band size are kept in
 * hundredths, stepping from the bottom colour one band at a time.
 */
#include "app/gradient.h"

#include <array>
#include <cmath>

namespace lumivox {

namespace {

using Components = std::array<double, 3>;

Rgb colorOf(const Components& running, double (*round)(double)) {
  auto component = [&](double value) {
    const double scaled = round(value / 100.0);
    return static_cast<std::uint8_t>(scaled < 0 ? 0 : scaled > 255 ? 255 : scaled);
  };
  return {component(running[0]), component(running[1]), component(running[2])};
}

double nearest(double value) { return std::nearbyint(value); }
double down(double value) { return std::floor(value); }

}  // namespace

int gradientBandCount(int colorDepth) {
  switch (colorDepth) {
    case 15:
      return 32;
    case 16:
    case 24:
    case 32:
      return 256;
    default:
      return 64;
  }
}

std::vector<GradientBand> paintGradient(int width, int height, Rgb top, Rgb bottom, GradientDirection direction,
                                        int bandCount) {
  const Components a{double(top.r), double(top.g), double(top.b)};
  const Components b{double(bottom.r), double(bottom.g), double(bottom.b)};
  Components step{}, running{};
  for (int c = 0; c < 3; ++c) {
    // Step per band in hundredths. With top 255, bottom 0 and 64 bands, (255 + 1) / 64 * 100 =
    // 400, so 4 per band.
    step[c] = std::floor((a[c] - b[c] + 1) / bandCount * 100);
    running[c] = b[c] * 100;
  }
  const bool vertical = direction == GradientDirection::Vertical;
  // With 600 px and 64 bands, floor(937.5) = 937 hundredths of a pixel per band.
  const double bandSize = std::floor(double(vertical ? height : width) / bandCount * 100);

  std::vector<GradientBand> bands;
  bands.reserve(static_cast<std::size_t>(bandCount) + 1);
  GradientBand rect{0, 0, width, height, {}};
  for (int i = 0; i < bandCount; ++i) {
    rect.color = colorOf(running, nearest);
    const int edge = static_cast<int>(std::nearbyint(i * bandSize / 100));
    // Each band ends where the previous one began, so bands stack from the bottom up or from the
    // right leftward.
    if (vertical) {
      rect.top = height - edge;
      bands.push_back(rect);
      rect.bottom = rect.top;
    } else {
      rect.left = width - edge;
      bands.push_back(rect);
      rect.right = rect.left;
    }
    if (i != bandCount - 1) {
      for (int c = 0; c < 3; ++c) running[c] += step[c];
    }
  }
  // The last rectangle reaches the top or left edge, covering whatever rounding left, in the last
  // colour floored.
  rect.top = 0;
  rect.left = 0;
  rect.color = colorOf(running, down);
  bands.push_back(rect);
  return bands;
}

}  // namespace lumivox
