#include "sim/star_effect.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "common/bit_masks.h"
#include "sim/sim_texts.h"

namespace lumivox {

namespace {

constexpr int fitMargin = 16;
constexpr int repetitions = 5;
constexpr int fieldWidth = 7;
constexpr int rowCount = 7;

struct FrameRun {
  int first;
  int last;
};
constexpr std::array<FrameRun, 3> frameRuns{{{32, 44}, {37, 40}, {33, 35}}};

// Decodes frame n into the scratch columns 0 to 6 of the model: bits 7 to 1 of each row byte, which follow
// the width byte of record n.
void decodeFrame(LedArray& leds, const GlyphFile& frames, int frame) {
  for (int row = 0; row < rowCount; ++row) {
    const std::uint8_t bits = frames.byteAt(5 + 8 * frame + row);
    for (int column = 0; column < fieldWidth; ++column) {
      leds.set(row, column, (bits & BitMaskTable[static_cast<std::size_t>(column)]) > 0);
    }
  }
}

// The left field is display columns 1 to 7, the right one columnCount - 8 to columnCount - 2; `colourOf`
// gives the colour of frame column j, row r.
template <typename ColourOf>
void drawStars(SimCanvas& canvas, ColourOf colourOf) {
  const int rightOffset = canvas.columnCount() - 9;
  for (int column = 1; column <= fieldWidth; ++column) {
    for (int row = 0; row < rowCount; ++row) {
      const Rgb colour = colourOf(column - 1, row);
      canvas.drawLed(canvas.pic2, column, row, colour);
      canvas.drawLed(canvas.pic2, column + rightOffset, row, colour);
    }
  }
}

}  // namespace

void stern_doppelt_neu(EffectContext& context, const Bytes& text) {
  playEffectStar(context, text, context.canvas.referenceGraphicFile);
}

void playEffectStar(EffectContext& context, const Bytes& text, const GlyphFile& frames) {
  const auto width = checkTextFits(context, text, fitMargin, sim_texts::tooWideStar);
  if (!width) return;
  SimCanvas& canvas = context.canvas;
  const int columnCount = canvas.columnCount();

  // One column further left than the other effects place a text; the margin keeps both fields free of it.
  canvas.array_leer();
  context.state.renderCursor = context.renderText(text, (columnCount - *width) / 2);
  for (int column = 0; column < columnCount; ++column) canvas.drawColumnFromArray(column);

  for (int repetition = 0; repetition < repetitions; ++repetition) {
    for (const FrameRun& run : frameRuns) {
      for (int frame = run.first; frame <= run.last; ++frame) {
        decodeFrame(canvas.ledArray, frames, frame);
        drawStars(canvas, [&](int column, int row) {
          return canvas.ledArray.isLit(row, column) ? canvas.ledOnColor : canvas.ledOffColor;
        });
        if (context.stopRequested()) break;
        // The default rounding mode rounds halves to the even neighbour.
        context.busyWait(passesUpTo(std::nearbyint(context.state.effectDelay / 2.0)));
        context.yieldOnce();
      }
    }
  }
  drawStars(canvas, [&](int, int) { return canvas.ledOffColor; });
  context.yieldOnce();
  canvas.array_neu();
  context.state.currentEffect = 'L';
}

}  // namespace lumivox
