/*
 * Plays three entry effects of a centred text. Each starts with the shared fit check and ends with
 * `array_neu` and `currentEffect` 'L'. Shoot-in renders one character at a time into staging
 * columns beyond the display and copies them leftwards column by column until the character lands.
 * Jump-in and unfold render the whole text into the cleared model first, then draw it all at once
 * or from the middle outwards.
 */
#include "sim/entry_effects.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "sim/sim_texts.h"
#include "sim/text_renderer.h"

namespace lumivox {

namespace {

constexpr int fitMargin = 3;

// The characters of a text: a graphic character is its code byte and two digits, anything else one byte.
std::vector<Bytes> charactersOf(const Bytes& text) {
  std::vector<Bytes> characters;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A graphic character byte takes itself and two digits, fewer at the end of the text; e.g. a
    // graphic byte that is the second-last byte gives a 2-byte character.
    const std::size_t length = text[i] == graphicCharacterByte ? std::min<std::size_t>(3, text.size() - i) : 1;
    characters.emplace_back(text.begin() + static_cast<std::ptrdiff_t>(i),
                            text.begin() + static_cast<std::ptrdiff_t>(i + length));
    i += length - 1;
  }
  return characters;
}

void drawDisplayFromModel(SimCanvas& canvas) {
  for (int column = 0; column < canvas.columnCount(); ++column) canvas.drawColumnFromArray(column);
}

}  // namespace

void einschiessen_doppelt(EffectContext& context, const Bytes& text) {
  const auto width = checkTextFits(context, text, fitMargin, sim_texts::tooWideShootIn);
  if (!width) return;
  SimCanvas& canvas = context.canvas;
  const int columnCount = canvas.columnCount();
  // f is both the gap between characters and the width factor: wide lettering doubles a glyph and
  // adds a column, e.g. width 5 shows as 11; graphic characters are never widened.
  const int f = context.wideLettering() ? 2 : 1;
  int target = (columnCount - *width) / 2;
  canvas.anzeige_loeschen();

  for (const Bytes& character : charactersOf(text)) {
    const bool graphic = character[0] == graphicCharacterByte;
    const int glyphWidth = graphic ? canvas.measureText(character, false) : canvas.fetchGlyph(character[0]).width;
    const int shownWidth = graphic || f == 1 ? glyphWidth : 2 * glyphWidth + 1;
    // The staging columns are cleared first, so a graphic character (which has no gap of its own) trails a
    // dark column like the glyphs do.
    canvas.ledArray.clearColumns(columnCount, columnCount + shownWidth);
    context.renderText(character, columnCount);
    // The character's left edge steps from the last display column down to one right of target,
    // drawing its shown columns plus the cleared trailing one; columns past the display are
    // clipped.
    for (int x = columnCount - 1; x >= target + 1; --x) {
      for (int j = 0; j <= shownWidth && x + j < columnCount; ++j) {
        for (int row = 0; row < 7; ++row) {
          canvas.drawLed(canvas.pic2, x + j, row,
                         canvas.ledArray.isLit(row, columnCount + j) ? canvas.ledOnColor : canvas.ledOffColor);
        }
      }
      context.busyWait(passesUpTo(context.state.effectDelay / 12.0));
      context.yieldOnce();
    }
    if (context.stopRequested()) break;
    // A graphic character advances by its own width with no gap, a glyph by its shown width plus
    // the gap f.
    target += graphic ? glyphWidth : shownWidth + f;
    context.yieldOnce();
  }
  canvas.array_neu();
  context.state.currentEffect = 'L';
  context.state.renderCursor = columnCount - 1;
}

void einspringen_doppelt(EffectContext& context, const Bytes& text) {
  const auto width = checkTextFits(context, text, fitMargin, sim_texts::tooWideJumpIn);
  if (!width) return;
  SimCanvas& canvas = context.canvas;
  canvas.array_leer();
  context.state.renderCursor = context.renderText(text, (canvas.columnCount() - *width) / 2 + 1);
  drawDisplayFromModel(canvas);
  context.state.currentEffect = 'L';
  canvas.array_neu();
  context.yieldOnce();
}

void entfalten_doppelt(EffectContext& context, const Bytes& text) {
  const auto width = checkTextFits(context, text, fitMargin, sim_texts::tooWideUnfold);
  if (!width) return;
  SimCanvas& canvas = context.canvas;
  canvas.array_leer();
  context.state.renderCursor = context.renderText(text, (canvas.columnCount() - *width) / 2 + 1);
  // With an odd count, e.g. 9 columns, half is 4 and the loop draws columns 0 to 7, leaving column
  // 8.
  const int half = canvas.columnCount() / 2;
  for (int k = 0; k < half; ++k) {
    canvas.drawColumnFromArray(half - 1 - k);
    canvas.drawColumnFromArray(half + k);
    context.busyWait(passesUpTo(context.state.effectDelay));
    context.yieldOnce();
    if (context.stopRequested()) break;
  }
  context.state.currentEffect = 'L';
  canvas.array_neu();
}

}  // namespace lumivox
