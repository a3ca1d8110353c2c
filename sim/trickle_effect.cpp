#include "sim/trickle_effect.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "sim/sim_texts.h"

namespace lumivox {

namespace {

constexpr int fitMargin = 3;
constexpr int rowCount = 7;

// Yes goes on with the run, No ends it.
void askAboutEmptyText(EffectContext& context) {
  context.state.renderCursor = 0;
  context.state.currentEffect = 'L';
  if (!context.ask(sim_texts::emptyTrickle)) context.state.stopRequested = true;
}

// floor(value × count) for a value in [0, 1); the product can round up to count itself.
int scaled(double value, int count) { return std::min(static_cast<int>(value * count), count - 1); }

}  // namespace

void riesel_doppelt(EffectContext& context, const Bytes& text) { playTrickle(context, text, programTrickleRandom()); }

void playTrickle(EffectContext& context, const Bytes& text, TrickleRandom& random) {
  if (text.empty()) {
    askAboutEmptyText(context);
    return;
  }
  const auto width = checkTextFits(context, text, fitMargin, sim_texts::tooWideTrickle);
  if (!width) return;
  SimCanvas& canvas = context.canvas;
  RunState& state = context.state;
  const int columnCount = canvas.columnCount();

  // Laid out in the model only (with the first column after the display); the picture still shows the old one.
  canvas.ledArray.clearColumns(0, columnCount);
  state.renderCursor = context.renderText(text, (columnCount - *width) / 2 + 1);

  // A position already redrawn is drawn from the generator again until a new one comes up. The flags cover
  // the display's own column count, however wide it is.
  const int ledCount = std::max(rowCount * columnCount, 0);
  std::vector<bool> visited(static_cast<std::size_t>(ledCount), false);
  for (int step = 0; step < ledCount; ++step) {
    int column = 0;
    int row = 0;
    std::size_t index = 0;
    do {
      column = scaled(random.next(), columnCount);
      row = scaled(random.next(), rowCount);
      index = static_cast<std::size_t>(row * columnCount + column);
    } while (visited[index]);
    visited[index] = true;
    canvas.drawLedFromArray(canvas.pic2, column, row);
    context.busyWait(passesUpTo(state.effectDelay / 50.0));
    context.yieldOnce();
  }
  context.yieldOnce();
  canvas.array_neu();
  state.currentEffect = 'L';
}

}  // namespace lumivox
