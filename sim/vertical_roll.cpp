/*
 * Clears the display, lays the centred text into the model, then copies it to the picture one full
 * row at a time from row 6 up to row 0, waiting 2 × effectDelay between rows, and restores the
 * model with array_neu.
 */
#include "sim/vertical_roll.h"

#include "sim/sim_texts.h"

namespace lumivox {

void vertikal2_doppelt(EffectContext& context, const Bytes& text) {
  const auto width = checkTextFits(context, text, 3, sim_texts::tooWideVerticalRoll);
  if (!width) return;
  SimCanvas& canvas = context.canvas;
  canvas.anzeige_loeschen();
  context.state.renderCursor = context.renderText(text, 1 + (canvas.columnCount() - *width) / 2);
  for (int row = 6; row >= 0; --row) {
    for (int column = 0; column < canvas.columnCount(); ++column) canvas.drawLedFromArray(canvas.pic2, column, row);
    context.busyWait(passesUpTo(2.0 * context.state.effectDelay));
    context.yieldOnce();
  }
  canvas.array_neu();
  context.state.currentEffect = 'L';
  context.yieldOnce();
}

}  // namespace lumivox
