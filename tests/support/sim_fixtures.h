#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "common/rgb.h"
#include "sim/glyph_file.h"
#include "sim/sim_canvas.h"

namespace lumivox::testing {

// Colours that differ in every channel, so a swapped channel or a wrong colour never passes.
inline constexpr Rgb litColour{201, 52, 117};
inline constexpr Rgb darkColour{23, 140, 66};
inline constexpr Rgb backgroundColour{90, 10, 200};

// A glyph record for a test font: width and the seven row bytes.
struct TestGlyph {
  std::uint8_t width;
  std::array<std::uint8_t, 7> rows;
};

// A glyph file in the given layout holding only the listed records; every other record is width 0.
GlyphFile glyphFileWith(const std::map<int, TestGlyph>& records, GlyphLayout layout, int recordCount);

// A canvas with the test colours, the given size list index and test fonts.
SimCanvas testCanvas(int columnCount, int sizeIndex, const std::map<int, TestGlyph>& font,
                     const std::map<int, TestGlyph>& graphics = {});

// The picture a canvas must show: background everywhere except the LED squares, each lit or dark as `lit`
// says. Computed from the cell geometry alone, independent of the drawing code.
std::vector<std::uint32_t> expectedPicture(int columnCount, int pitch, int extent,
                                           const std::function<bool(int column, int row)>& lit, Rgb on = litColour,
                                           Rgb off = darkColour, Rgb background = backgroundColour);

// The lit columns of one model row between first and last, as a string of '#' and '.'.
std::string modelRow(const LedArray& leds, int row, int first, int last);

// A picture in the same form as PixelSurface::pixels.
std::vector<std::uint32_t> pixelsOf(const PixelSurface& surface);

}  // namespace lumivox::testing
