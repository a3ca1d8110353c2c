#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sim/sim_canvas.h"
#include "sim/text_renderer.h"
#include "tests/support/sim_fixtures.h"
#include "tests/support/sim_rig.h"

namespace lumivox::testing {

// Digits '1' to '8' are glyphs of that many columns (measuring one more with their gap); every other code has
// width 0 and measures one column. The rows differ and every column is lit in some row, so a glyph shifted,
// mirrored or cut short shows.
inline std::map<int, TestGlyph> digitFont() {
  constexpr std::array<std::uint8_t, 7> patterns{0xA5, 0x5A, 0xC3, 0x3C, 0xF0, 0x0F, 0x99};
  std::map<int, TestGlyph> font;
  for (int width = 1; width <= 8; ++width) {
    const auto mask = static_cast<std::uint8_t>(0xFF << (8 - width));
    TestGlyph glyph{static_cast<std::uint8_t>(width), {}};
    for (std::size_t row = 0; row < 7; ++row) glyph.rows[row] = patterns[row] & mask;
    font['0' + width] = glyph;
  }
  return font;
}

// A text of the digit font that measures exactly `columns` in normal lettering.
inline Bytes textMeasuring(int columns) {
  Bytes text(static_cast<std::size_t>(columns / 9), '8');
  const int rest = columns % 9;
  if (rest == 1) text.push_back('.');
  if (rest > 1) text.push_back(static_cast<std::uint8_t>('0' + rest - 1));
  return text;
}

// A lit-or-dark pattern of the display: (column, row) -> lit.
using LedPattern = std::function<bool(int column, int row)>;

// The text alone, rendered by the shared renderer from startColumn into a model of its own.
inline LedPattern textPattern(const SimCanvas& canvas, const Bytes& text, int startColumn, bool wide = false) {
  auto model = std::make_shared<LedArray>();
  renderText(*model, text, startColumn, wide, {canvas.fontFile, canvas.graphicFile});
  return [model](int column, int row) { return model->isLit(row, column); };
}

// A picture drawn from the cell geometry of the canvas alone, with the test colours.
inline std::vector<std::uint32_t> pictureOf(const SimCanvas& canvas, const LedPattern& lit) {
  return expectedPicture(canvas.columnCount(), canvas.ledPitch(), canvas.ledExtent(), lit);
}

// A picture with every LED in a colour of its own: the background outside the squares
// (1 + pitch·c, 1 + pitch·r) up to, not including, (extent + pitch·c, extent + pitch·r).
inline std::vector<std::uint32_t> pictureInColours(const SimCanvas& canvas,
                                                   const std::function<Rgb(int column, int row)>& colourOf) {
  const int pitch = canvas.ledPitch();
  const int width = canvas.columnCount() * pitch;
  const int height = 7 * pitch - 1;
  std::vector<std::uint32_t> pixels;
  pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool inLed =
          x % pitch >= 1 && x % pitch < canvas.ledExtent() && y % pitch >= 1 && y % pitch < canvas.ledExtent();
      pixels.push_back(packPixel(inLed ? colourOf(x / pitch, y / pitch) : backgroundColour));
    }
  }
  return pixels;
}

// Compares a whole picture and names the first LED cell that differs.
inline ::testing::AssertionResult samePicture(const SimCanvas& canvas, const std::vector<std::uint32_t>& expected) {
  const auto shown = canvas.pic2.pixels();
  if (shown.size() != expected.size()) return ::testing::AssertionFailure() << "picture size differs";
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (shown[i] == expected[i]) continue;
    const int x = static_cast<int>(i) % canvas.pic2.width();
    const int y = static_cast<int>(i) / canvas.pic2.width();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") of LED column " << x / canvas.ledPitch()
                                         << ", row " << y / canvas.ledPitch() << " differs";
  }
  return ::testing::AssertionSuccess();
}

// A pattern that differs from `pattern` in every LED.
inline LedPattern inverse(LedPattern pattern) {
  return [pattern = std::move(pattern)](int column, int row) { return !pattern(column, row); };
}

// The question every effect asks about a text too wide for it.
inline std::string tooWideQuestion(const std::string& text, const std::string& ending) {
  return "Die Text '" + text + ending + "\r\nWeiter mit Laufschrift?";
}

}  // namespace lumivox::testing
