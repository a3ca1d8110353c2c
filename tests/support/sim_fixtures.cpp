/*
 * Builds test renderings for the LED simulation: glyph files from a few given records, a canvas in
 * the test colours holding them, and the picture expected for a lit pattern, drawn from cell
 * geometry alone to compare with the canvas.
 */
#include "tests/support/sim_fixtures.h"

#include <cstddef>

#include "sim/pixel_surface.h"

namespace lumivox::testing {

GlyphFile glyphFileWith(const std::map<int, TestGlyph>& records, GlyphLayout layout, int recordCount) {
  // Records not listed stay all zero; each sits at firstOffset plus stride times its number, a
  // width byte followed by seven row bytes.
  Bytes bytes(static_cast<std::size_t>(layout.firstOffset + layout.stride * recordCount), 0);
  for (const auto& [number, glyph] : records) {
    const auto start = static_cast<std::size_t>(layout.firstOffset + layout.stride * number);
    bytes[start] = glyph.width;
    for (std::size_t row = 0; row < 7; ++row) bytes[start + 1 + row] = glyph.rows[row];
  }
  return GlyphFile(bytes, layout);
}

SimCanvas testCanvas(int columnCount, int sizeIndex, const std::map<int, TestGlyph>& font,
                     const std::map<int, TestGlyph>& graphics) {
  SimCanvas canvas(columnCount);
  canvas.ledOnColor = canvas.ledOnBaseColor = litColour;
  canvas.ledOffColor = darkColour;
  canvas.setBackground(backgroundColour);
  canvas.fontFile = glyphFileWith(font, characterSetLayout, 256);
  canvas.graphicFile = glyphFileWith(graphics, graphicSetLayout, 32);
  canvas.anzeige_loeschen();
  canvas.selectSize(sizeIndex);
  return canvas;
}

std::vector<std::uint32_t> expectedPicture(int columnCount, int pitch, int extent,
                                           const std::function<bool(int column, int row)>& lit, Rgb on, Rgb off,
                                           Rgb background) {
  const int width = columnCount * pitch;
  const int height = 7 * pitch - 1;
  std::vector<std::uint32_t> pixels;
  pixels.reserve(static_cast<std::size_t>(width * height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int column = x / pitch;
      const int row = y / pitch;
      // Only pixels 1 to extent−1 of each pitch-wide cell are LED; with pitch 4 and extent 3,
      // offsets 1 and 2 take the LED colour and 0 and 3 the background.
      const bool inLed = x % pitch >= 1 && x % pitch < extent && y % pitch >= 1 && y % pitch < extent;
      pixels.push_back(packPixel(!inLed ? background : lit(column, row) ? on : off));
    }
  }
  return pixels;
}

std::string modelRow(const LedArray& leds, int row, int first, int last) {
  std::string out;
  // Columns first to last, both included, as '#' lit and '.' dark.
  for (int column = first; column <= last; ++column) out += leds.isLit(row, column) ? '#' : '.';
  return out;
}

std::vector<std::uint32_t> pixelsOf(const PixelSurface& surface) {
  return {surface.pixels().begin(), surface.pixels().end()};
}

}  // namespace lumivox::testing
