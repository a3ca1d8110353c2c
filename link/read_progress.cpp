/*
 * Computes the next segment of a transfer's progress bar. Each segment starts where the previous
 * one ended, ends at a point scaled from the progress, and shifts its colour from red toward
 * green.
 */
#include "link/read_progress.h"

#include <algorithm>

namespace lumivox {

namespace {

constexpr long BarScaleBytes = 6912;

std::uint8_t component(long value) { return static_cast<std::uint8_t>(std::clamp<long>(value, 0, 255)); }

}  // namespace

ProgressSegment readProgressSegment(std::size_t bytesReceived, int barWidth, int previousX) {
  const long n = static_cast<long>(bytesReceived);
  const int x1 = static_cast<int>(static_cast<long>(barWidth) * n / BarScaleBytes);
  // Red falls and green rises by one per 27 bytes, clamped to 0..255, so at 6912 bytes red is 0
  // and green 255.
  return {previousX, x1, {component(255 - n / 27), component(n / 27), 0}};
}

ProgressSegment writeProgressSegment(std::size_t block, int barWidth, int previousX) {
  const long k = static_cast<long>(block);
  // Capped at barWidth, so blocks after 26 stay in the bar. At block 13 the colour is (140,156,0);
  // from block 27 on, red clamps to 0.
  const int x1 = static_cast<int>(std::min<long>(barWidth, static_cast<long>(barWidth) * k / 26));
  return {previousX, x1, {component(270 - 10 * k), component(12 * k), 0}};
}

}  // namespace lumivox
