// Times the simulated display's drawing: a full repaint of the widest display and one pixel step of a
// running text, the two operations whose cost decides how smoothly the simulation runs.
#include <benchmark/benchmark.h>

#include "sim/running_text.h"
#include "sim/sim_canvas.h"

using namespace lumivox;

namespace {

void litPattern(SimCanvas& canvas) {
  for (int column = 0; column < canvas.columnCount(); ++column) {
    for (int row = 0; row < 7; ++row) canvas.ledArray.set(row, column, (column + row) % 3 == 0);
  }
}

// 150 columns: only size 1 is offered. 1,050 LEDs.
void BM_FullRepaint150Columns(benchmark::State& state) {
  SimCanvas canvas(150);
  canvas.selectSize(0);
  litPattern(canvas);
  for (auto _ : state) {
    canvas.array_refresh();
    benchmark::DoNotOptimize(canvas.pic2.pixels().data());
  }
  state.counters["leds"] = 150 * 7;
}
BENCHMARK(BM_FullRepaint150Columns);

// One step of the running text as it scrolls: the scrolled area moves one pixel and the uncovered column
// is copied from the strip buffer. Argument: the size list index.
void BM_RunningTextPixelStep(benchmark::State& state) {
  SimCanvas canvas(80);
  canvas.selectSize(static_cast<int>(state.range(0)));
  litPattern(canvas);
  canvas.array_refresh();
  const int strip = 80 + 300;
  canvas.Pab.resize(canvas.ledPitch() * (strip + 1), canvas.pic2.height());
  for (int column = 0; column < strip; ++column) {
    for (int row = 0; row < 7; ++row) canvas.drawLedFromArray(canvas.Pab, column, row);
  }
  const ScrollGeometry geometry = scrollGeometry(canvas, strip);
  int x = geometry.windowWidth - 1;
  for (auto _ : state) {
    if (++x > geometry.lastSourceX) x = geometry.windowWidth;
    canvas.pic2.scrollLeftOnePixel(geometry.windowWidth, geometry.height);
    canvas.pic2.copyBlock(canvas.Pab, x, 0, 1, geometry.height, geometry.windowWidth - 1, 0);
    benchmark::DoNotOptimize(canvas.pic2.pixels().data());
  }
}
BENCHMARK(BM_RunningTextPixelStep)->Arg(0)->Arg(2);

}  // namespace

BENCHMARK_MAIN();
