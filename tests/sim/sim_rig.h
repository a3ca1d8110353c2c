#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "sim/effect_context.h"
#include "sim/pacing.h"
#include "sim/run_state.h"
#include "sim/sim_canvas.h"
#include "tests/sim/sim_fixtures.h"
#include "tests/support/virtual_host.h"

namespace lumivox::testing {

// A canvas played on virtual time: every wait is slept exactly, and every yield that shows a picture
// different from the last one shown is handed to `onFrame`.
class SimRig {
 public:
  SimRig(int columnCount, int sizeIndex, const std::map<int, TestGlyph>& font,
         const std::map<int, TestGlyph>& graphics = {})
      : canvas(testCanvas(columnCount, sizeIndex, font, graphics)) {
    host.onYield = [this] { noticeYield(); };
  }

  VirtualHost host;
  Pacer pacer{host, 0};
  SimCanvas canvas;
  RunState state;
  EffectContext context{canvas, state, host, pacer};

  // Called with the picture of each new frame.
  std::function<void(const PixelSurface& picture)> onFrame;
  // Called on every yield, after onFrame.
  std::function<void()> onEveryYield;
  int frames = 0;

  // Lights the display zone by the pattern, on the picture and in the model alike.
  void show(const std::function<bool(int column, int row)>& lit) {
    for (int column = 0; column < canvas.columnCount(); ++column) {
      for (int row = 0; row < 7; ++row) {
        canvas.ledArray.set(row, column, lit(column, row));
        canvas.drawLedFromArray(canvas.pic2, column, row);
      }
    }
    lastPicture_ = pixelsOf(canvas.pic2);
  }

 private:
  void noticeYield() {
    if (canvas.pic2.pixels().size() != lastPicture_.size() ||
        !std::equal(lastPicture_.begin(), lastPicture_.end(), canvas.pic2.pixels().begin())) {
      lastPicture_ = pixelsOf(canvas.pic2);
      ++frames;
      if (onFrame) onFrame(canvas.pic2);
    }
    if (onEveryYield) onEveryYield();
  }

  std::vector<std::uint32_t> lastPicture_ = pixelsOf(canvas.pic2);
};

}  // namespace lumivox::testing
