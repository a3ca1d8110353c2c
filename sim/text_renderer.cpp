/*
 * Turns a byte text into 7 rows of lit and dark LED columns and measures how wide that will be.
 * Both measureText and renderText go through walkText, which maps each byte to a glyph of the
 * character set, or, for byte 6, to the graphic set's record numbered by the next two digits. Both
 * add the same per-glyph width, so the column that renderText returns is startColumn plus the
 * result of measureText for the same text and lettering.
 */
#include "sim/text_renderer.h"

#include <cstddef>

#include "common/bit_masks.h"

namespace lumivox {

namespace {

// The numeric value of the (up to) two digits after a graphic code; it stops at the first non-digit.
int graphicNumber(const Bytes& text, std::size_t digitsAt) {
  int number = 0;
  // At most two digits are read, and the loop never reads past the text. "12" gives 12, "4x" gives
  // 4, and a text that ends right after the graphic byte gives 0.
  for (std::size_t i = digitsAt; i < text.size() && i < digitsAt + 2; ++i) {
    if (text[i] < '0' || text[i] > '9') break;
    number = number * 10 + (text[i] - '0');
  }
  return number;
}

bool columnLit(const Glyph& glyph, int row, int column) {
  // A glyph column past the end of BitMaskTable gets mask 0, so it stays dark.
  const int mask = column < static_cast<int>(BitMaskTable.size()) ? BitMaskTable[static_cast<std::size_t>(column)] : 0;
  return (glyph.rows[static_cast<std::size_t>(row)] & mask) > 0;
}

// Walks the text and hands every character to `visit` with its glyph and whether it is a graphic character.
template <typename Visit>
void walkText(const Bytes& text, const TextFonts& fonts, Visit visit) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == graphicCharacterByte) {
      visit(fonts.graphics.record(graphicNumber(text, i + 1)), true);
      // The two digit positions are skipped even when they are not digits.
      i += 2;
    } else {
      visit(fonts.font.record(text[i]), false);
    }
  }
}

}  // namespace

int measureText(const Bytes& text, bool wideLettering, const TextFonts& fonts) {
  const int f = wideLettering ? 2 : 1;
  int columns = 0;
  walkText(text, fonts,
           [&](const Glyph& glyph, bool graphic) { columns += graphic ? glyph.width : f * glyph.width + 2 * f - 1; });
  return columns;
}

int renderText(LedArray& leds, const Bytes& text, int startColumn, bool wideLettering, const TextFonts& fonts) {
  const int f = wideLettering ? 2 : 1;
  int x = startColumn;
  walkText(text, fonts, [&](const Glyph& glyph, bool graphic) {
    const int width = glyph.width;
    if (graphic) {
      for (int row = 0; row < 7; ++row) {
        for (int i = 0; i < width; ++i) leds.set(row, x + i, columnLit(glyph, row, i));
      }
      x += width;
      return;
    }
    for (int row = 0; row < 7; ++row) {
      for (int i = 0; i < width; ++i) {
        const bool lit = columnLit(glyph, row, i);
        for (int copy = 0; copy < f; ++copy) leds.set(row, x + f * i + copy, lit);
      }
      // These gap columns are written dark, so whatever the model held there before is
      // overwritten.
      for (int gap = 0; gap < 2 * f - 1; ++gap) leds.set(row, x + f * width + gap, false);
    }
    x += f * width + 2 * f - 1;
  });
  // x has moved by exactly the widths that measureText adds, so this is startColumn plus the
  // measured width.
  return x;
}

}  // namespace lumivox
