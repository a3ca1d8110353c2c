#pragma once

#include <cstdint>

#include "common/bytes.h"
#include "sim/glyph_file.h"
#include "sim/led_array.h"

namespace lumivox {

// Byte 6 in a text starts a graphic character; the two characters after it give its number.
inline constexpr std::uint8_t graphicCharacterByte = 6;

// The two files the renderer reads and the letter width it renders in.
struct TextFonts {
  const GlyphFile& font;      // the character set, `fontFile`
  const GlyphFile& graphics;  // the active graphic set, `graphicFile`
};

// Columns a text occupies: a graphic character its width w, a glyph f·w + 2f - 1 (w + 1 in normal
// lettering, 2w + 3 in wide lettering, f = 2).
int measureText(const Bytes& text, bool wideLettering, const TextFonts& fonts);

// Writes the text into rows 0 to 6 of the model from startColumn on: glyph columns lit or dark by their row
// bits (doubled in wide lettering) followed by one dark column (three in wide lettering); graphic characters
// without a gap. Returns the column after the text.
int renderText(LedArray& leds, const Bytes& text, int startColumn, bool wideLettering, const TextFonts& fonts);

}  // namespace lumivox
