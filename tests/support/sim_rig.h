#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "sim/effect_context.h"
#include "sim/pacing.h"
#include "sim/run_state.h"
#include "sim/sim_canvas.h"
#include "tests/support/sim_fixtures.h"
#include "tests/support/virtual_host.h"

namespace lumivox::testing {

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

// What a rig records while the canvas plays.
enum class Record {
  // Every yield that shows a picture different from the last one; the pacer is left to the test or the
  // simulation to start.
  Frames,
  // Every step of an effect: the picture at the step's yield and the busy passes the step waited before it,
  // counted from the pacer's start when the rig is built.
  Steps,
};

// A canvas played on virtual time: every wait is slept exactly.
class SimRig {
 public:
  SimRig(Record record, int columnCount, int sizeIndex, const std::map<int, TestGlyph>& font,
         const std::map<int, TestGlyph>& graphics = {})
      : canvas(testCanvas(columnCount, sizeIndex, font, graphics)) {
    if (record == Record::Frames) {
      host.onYield = [this] { noticeYield(); };
    } else {
      pacer.start();
      lastTimeline_ = pacer.timelineMicros();
      host.onStepYield = [this] { noticeStep(); };
    }
  }

  StepHost host;
  Pacer pacer{host, 0};
  SimCanvas canvas;
  RunState state;
  EffectContext context{canvas, state, host, pacer};

  // Record::Frames: called with the picture of each new frame, then on every yield.
  std::function<void(const PixelSurface& picture)> onFrame;
  std::function<void()> onEveryYield;
  int frames = 0;

  // Record::Steps: busy passes waited before each step's yield, in order, and a call at each step's yield
  // with the step's number (from 0) and the picture it shows.
  std::vector<std::int64_t> stepPasses;
  std::function<void(int step, const SimCanvas& canvas)> onStep;

  int steps() const { return static_cast<int>(stepPasses.size()); }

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

  // The display zone of the model as a pattern check: every LED as `lit` says.
  ::testing::AssertionResult modelIs(const std::function<bool(int column, int row)>& lit) const {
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
  void noticeYield() {
    if (canvas.pic2.pixels().size() != lastPicture_.size() ||
        !std::equal(lastPicture_.begin(), lastPicture_.end(), canvas.pic2.pixels().begin())) {
      lastPicture_ = pixelsOf(canvas.pic2);
      ++frames;
      if (onFrame) onFrame(canvas.pic2);
    }
    if (onEveryYield) onEveryYield();
  }

  void noticeStep() {
    const std::int64_t timeline = pacer.timelineMicros();
    stepPasses.push_back((timeline - lastTimeline_) / microsPerPass);
    lastTimeline_ = timeline;
    if (onStep) onStep(steps() - 1, canvas);
  }

  std::vector<std::uint32_t> lastPicture_ = pixelsOf(canvas.pic2);
  std::int64_t lastTimeline_ = 0;
};

}  // namespace lumivox::testing
