#include "sim/running_text.h"

#include <algorithm>

namespace lumivox {

namespace {

// `Pab` holds the whole strip of LED columns 0 to renderCursor, one pitch more than the text. A long text
// would need a buffer of hundreds of megabytes, so the buffer keeps a window of the strip drawn and draws
// the next window when the scroll reaches it; the pixels it hands out are the same.
class StripBuffer {
 public:
  StripBuffer(SimCanvas& canvas, int stripColumns)
      : canvas_(canvas),
        stripColumns_(stripColumns),
        windowColumns_(std::max(canvas.pabWindowColumns, canvas.columnCount() + 1)) {
    drawWindow(0);
  }

  // Copies the block of strip pixels from x 0 to width - 1 onto `pic2`.
  void copyStartTo(PixelSurface& target, int width, int height) {
    target.copyBlock(canvas_.Pab, 0, 0, width, height, 0, 0);
  }

  // Copies strip pixel column x onto `pic2` column targetX.
  void copyColumnTo(PixelSurface& target, int x, int targetX, int height) {
    const int pitch = canvas_.ledPitch();
    if (x < pitch * firstColumn_ || x >= pitch * (firstColumn_ + windowColumns_)) drawWindow(x / pitch);
    target.copyBlock(canvas_.Pab, x - pitch * firstColumn_, 0, 1, height, targetX, 0);
  }

 private:
  void drawWindow(int firstColumn) {
    firstColumn_ = firstColumn;
    const int pitch = canvas_.ledPitch();
    const int columns = std::clamp(stripColumns_ - firstColumn, 0, windowColumns_);
    PixelSurface& pab = canvas_.Pab;
    pab.resize(pitch * columns, canvas_.pic2.height());
    // LEDs of the window drawn as if the buffer began at strip column 0: shift by the window's origin.
    for (int column = columns - 1; column >= 0; --column) {
      for (int row = 0; row < 7; ++row) {
        const bool lit = canvas_.ledArray.isLit(row, firstColumn + column);
        canvas_.drawLed(pab, column, row, lit ? canvas_.ledOnColor : canvas_.ledOffColor);
      }
    }
  }

  SimCanvas& canvas_;
  int stripColumns_;
  int windowColumns_;
  int firstColumn_ = 0;
};

}  // namespace

ScrollGeometry scrollGeometry(const SimCanvas& canvas, int renderCursor) {
  const int pitch = canvas.ledPitch();
  return {canvas.columnCount() * pitch - 2, canvas.pic2.height(),
          canvas.ledExtent() + pitch * (renderCursor - 1) - canvas.endAdjust()};
}

void laufschrift_doppelt(EffectContext& context, const Bytes& text) {
  SimCanvas& canvas = context.canvas;
  RunState& state = context.state;
  const int columnCount = canvas.columnCount();

  // Preparing: render and draw the strip without yielding.
  state.renderCursor = columnCount;
  context.host.setBusyPointer(true);
  canvas.ledArray.clearColumns(columnCount, columnCount + 8 * static_cast<int>(text.size()));
  state.renderCursor = canvas.renderText(text, state.renderCursor, context.wideLettering());
  StripBuffer strip(canvas, state.renderCursor + 1);
  const ScrollGeometry geometry = scrollGeometry(canvas, state.renderCursor);
  int x = geometry.windowWidth - 1;
  context.host.setBusyPointer(false);
  strip.copyStartTo(canvas.pic2, geometry.windowWidth, geometry.height);

  // Scrolling: one pixel per step.
  state.scrollRunning = true;
  while (state.scrollRunning) {
    context.yieldOnce();
    ++x;
    canvas.pic2.scrollLeftOnePixel(geometry.windowWidth, geometry.height);
    strip.copyColumnTo(canvas.pic2, x, geometry.windowWidth - 1, geometry.height);
    context.busyWait(passesUpTo(state.textDelay));
    if (x >= geometry.lastSourceX || !state.scrollRunning || state.stopRequested) break;
  }
  state.scrollRunning = false;
  canvas.array_neu();
  context.yieldOnce();
}

}  // namespace lumivox
