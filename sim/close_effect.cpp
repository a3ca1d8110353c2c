#include "sim/close_effect.h"

#include "sim/sim_texts.h"

namespace lumivox {

namespace {

constexpr int fitMargin = 3;

}  // namespace

void schliessen_doppelt(EffectContext& context, const Bytes& text) {
  const auto width = checkTextFits(context, text, fitMargin, sim_texts::tooWideClose);
  if (!width) return;
  SimCanvas& canvas = context.canvas;
  const int columnCount = canvas.columnCount();
  canvas.array_leer();
  context.state.renderCursor = context.renderText(text, (columnCount - *width) / 2 + 1);

  // The right curtain starts on the first column after the display, outside the picture, so it shows its
  // first column one step after the left curtain; in the middle the last steps draw columns twice.
  const int lastStep = columnCount / 2 + 1;
  for (int step = 0; step <= lastStep; ++step) {
    for (int row = 0; row < 7; ++row) {
      canvas.drawLedFromArray(canvas.pic2, step, row);
      canvas.drawLedFromArray(canvas.pic2, columnCount - step, row);
    }
    context.busyWait(passesUpTo(context.state.effectDelay / 10.0));
    context.yieldOnce();
  }
  context.state.currentEffect = 'L';
  canvas.array_neu();
  context.yieldOnce();
}

}  // namespace lumivox
