#include "sim/wipe_effect.h"

#include <algorithm>

#include "sim/sim_texts.h"

namespace lumivox {

namespace {

constexpr int fitMargin = 3;
constexpr int columnsPerStep = 4;

}  // namespace

void wischen3_doppelt(EffectContext& context, const Bytes& text) {
  const auto width = checkTextFits(context, text, fitMargin, sim_texts::tooWideWipe);
  if (!width) return;
  SimCanvas& canvas = context.canvas;
  const int columnCount = canvas.columnCount();
  canvas.array_leer();
  context.state.renderCursor = context.renderText(text, (columnCount - *width) / 2 + 1);

  // Every step reveals the display up to the wipe front. The columns left of the step's band already show the
  // model, so drawing the band alone gives the same picture as redrawing from column 0.
  for (int front = 0; front <= columnCount + columnsPerStep; front += columnsPerStep) {
    const int bandEnd = std::min(front, columnCount - 1);
    for (int column = std::max(front - columnsPerStep + 1, 0); column <= bandEnd; ++column) {
      canvas.drawColumnFromArray(column);
    }
    context.busyWait(passesUpTo(context.state.effectDelay));
    context.yieldOnce();
  }
  context.state.currentEffect = 'L';
  canvas.array_neu();
  context.yieldOnce();
}

}  // namespace lumivox
