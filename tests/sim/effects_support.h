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

#include "common/host.h"
#include "sim/effect_context.h"
#include "sim/pacing.h"
#include "sim/run_state.h"
#include "sim/sim_canvas.h"
#include "sim/text_renderer.h"
#include "tests/sim/sim_fixtures.h"
#include "tests/support/virtual_host.h"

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

// A virtual host that tells each yield of an effect step (the one yield of the window system per step, with
// no wait) apart from the yields of the paced busy waits.
class StepHost : public VirtualHost {
 public:
  std::function<void()> onStepYield;

  void yield(std::int64_t maxWaitMicros, bool wakeOnInput) override {
    VirtualHost::yield(maxWaitMicros, wakeOnInput);
    if (maxWaitMicros == 0 && onStepYield) onStepYield();
  }
};

// A canvas on virtual time that records every step of an effect: the picture at the step's yield and the
// busy passes the step waited before it.
class EffectRig {
 public:
  EffectRig(int columnCount, int sizeIndex, const std::map<int, TestGlyph>& font = digitFont(),
            const std::map<int, TestGlyph>& graphics = {})
      : canvas(testCanvas(columnCount, sizeIndex, font, graphics)) {
    pacer.start();
    lastTimeline_ = pacer.timelineMicros();
    host.onStepYield = [this] { noticeStep(); };
  }

  StepHost host;
  Pacer pacer{host, 0};
  SimCanvas canvas;
  RunState state;
  EffectContext context{canvas, state, host, pacer};

  // Busy passes waited before each step's yield, in order.
  std::vector<std::int64_t> stepPasses;
  // Called at each step's yield with the step's number (from 0) and the picture it shows.
  std::function<void(int step, const SimCanvas& canvas)> onStep;

  int steps() const { return static_cast<int>(stepPasses.size()); }

  // Shows the pattern on the display, on the picture and in the model alike.
  void show(const LedPattern& lit) {
    for (int column = 0; column < canvas.columnCount(); ++column) {
      for (int row = 0; row < 7; ++row) {
        canvas.ledArray.set(row, column, lit(column, row));
        canvas.drawLedFromArray(canvas.pic2, column, row);
      }
    }
  }

  // The display zone of the model as a pattern check: every LED as `lit` says.
  ::testing::AssertionResult modelIs(const LedPattern& lit) const {
    for (int column = 0; column < canvas.columnCount(); ++column) {
      for (int row = 0; row < 7; ++row) {
        if (canvas.ledArray.isLit(row, column) != lit(column, row)) {
          return ::testing::AssertionFailure() << "model LED column " << column << ", row " << row << " differs";
        }
      }
    }
    return ::testing::AssertionSuccess();
  }

 private:
  void noticeStep() {
    const std::int64_t timeline = pacer.timelineMicros();
    stepPasses.push_back((timeline - lastTimeline_) / microsPerPass);
    lastTimeline_ = timeline;
    if (onStep) onStep(steps() - 1, canvas);
  }

  std::int64_t lastTimeline_ = 0;
};

// A pattern that differs from `pattern` in every LED.
inline LedPattern inverse(LedPattern pattern) {
  return [pattern = std::move(pattern)](int column, int row) { return !pattern(column, row); };
}

// The question every effect asks about a text too wide for it.
inline std::string tooWideQuestion(const std::string& text, const std::string& ending) {
  return "Die Text '" + text + ending + "\r\nWeiter mit Laufschrift?";
}

}  // namespace lumivox::testing
