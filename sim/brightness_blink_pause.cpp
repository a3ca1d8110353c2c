#include "sim/brightness_blink_pause.h"

#include <algorithm>
#include <cstddef>

namespace lumivox {

namespace {

// How often a wait on the wall clock looks at it: short against a second, long enough not to spin.
constexpr std::int64_t wallClockPollMicros = 5'000;

void drawAllLeds(SimCanvas& canvas, bool dark) {
  for (int column = 0; column < canvas.columnCount(); ++column) {
    for (int row = 0; row < 7; ++row) {
      if (dark) {
        canvas.drawLed(canvas.pic2, column, row, canvas.ledOffColor);
      } else {
        canvas.drawLedFromArray(canvas.pic2, column, row);
      }
    }
  }
}

}  // namespace

Rgb dimmedColour(Rgb base, std::uint8_t level) {
  // Whole numbers throughout: the percent of a component, rounded down, and 100 percent is the colour itself.
  const int percent = brightnessPercent[std::min<std::size_t>(level, brightnessPercent.size() - 1)];
  const auto scale = [percent](std::uint8_t component) { return static_cast<std::uint8_t>(percent * component / 100); };
  return {scale(base.r), scale(base.g), scale(base.b)};
}

void helligkeit(EffectContext& context, std::uint8_t level) {
  SimCanvas& canvas = context.canvas;
  canvas.array_neu();
  canvas.ledOnColor = dimmedColour(canvas.ledOnBaseColor, level);
  drawAllLeds(canvas, false);
}

void waitForNextWallSecond(Host& host) {
  const WallTime start = host.wallClock();
  for (;;) {
    host.yield(wallClockPollMicros, false);
    const WallTime now = host.wallClock();
    if (now.hour != start.hour || now.minute != start.minute || now.second != start.second) return;
  }
}

void blinken(EffectContext& context) {
  drawAllLeds(context.canvas, true);
  waitForNextWallSecond(context.host);
  drawAllLeds(context.canvas, false);
  waitForNextWallSecond(context.host);
  context.pacer.resync();
}

void pause(EffectContext& context) {
  waitForNextWallSecond(context.host);
  waitForNextWallSecond(context.host);
  context.pacer.resync();
}

}  // namespace lumivox
