// Plays texts headless on simulated time and again in real time on the event loop, as the editor window does,
// and compares the two durations; also reports the processor time the real-time run used. Usage:
// sim_pacing_realtime [SECONDS]  (the running text's length is chosen to last about that long at the default
// slider positions).

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/cpu_time.h"
#include "cli/console_host.h"
#include "render/simulated_time_host.h"
#include "sim/pacing.h"
#include "sim/sim_canvas.h"
#include "sim/simulation.h"

using namespace lumivox;

namespace {

// A text of glyphs 5 columns wide: 6 columns each, 48 pixel steps at size 3.
Bytes blocks(int count) { return Bytes(static_cast<std::size_t>(count), 'M'); }

SimCanvas blockCanvas() {
  SimCanvas canvas(80);
  Bytes font(4 + 9 * 256, 0);
  font[4 + 9 * 'M'] = 5;
  for (int row = 0; row < 7; ++row) font[static_cast<std::size_t>(4 + 9 * 'M' + 1 + row)] = 0xF8;
  canvas.fontFile = GlyphFile(font, characterSetLayout);
  canvas.selectSize(2);
  return canvas;
}

// Plays the text once on the host; returns the seconds the host's clock moved on.
double play(Host& host, std::int64_t timerResolutionMicros, const Bytes& text, int textSlider, int effectSlider) {
  SimCanvas canvas = blockCanvas();
  Pacer pacer(host, timerResolutionMicros);
  Simulation simulation(canvas, host, pacer);
  simulation.setTextSlider(textSlider);
  simulation.setEffectSlider(effectSlider);
  Slots slots;
  slots[0] = text;
  const std::int64_t start = host.monotonicMicros();
  simulation.run(slots, 0, {1});
  return static_cast<double>(host.monotonicMicros() - start) / 1e6;
}

void measure(const char* name, const Bytes& text, int textSlider, int effectSlider) {
  SimulatedTimeHost simulatedTime(0);
  const double simulated = play(simulatedTime, 0, text, textSlider, effectSlider);

  ConsoleHost realTime;
  const double cpuBefore = bench::cpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  play(realTime, windowTimerResolutionMicros, text, textSlider, effectSlider);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double cpu = bench::cpuSeconds() - cpuBefore;
  std::printf("%-34s simulated %7.3f s  real %7.3f s  (%+.2f %%)  cpu %.1f %% of one core\n", name, simulated, wall,
              (wall / simulated - 1) * 100, cpu / wall * 100);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
  // Default sliders (position 0): 20,001 passes = 20 ms per pixel step.
  const int slowBlocks = static_cast<int>(seconds / (48 * 0.020001)) + 1;
  measure("running text, default sliders", blocks(slowBlocks), 0, 0);
  // 1,001 passes per step: about one timer step.
  measure("running text, slider 19000", blocks(static_cast<int>(seconds / (48 * 0.001001)) + 1), 19000, 0);
  // 101 passes per step: far below what a timer can wait.
  measure("running text, slider 19900", blocks(static_cast<int>(seconds / (48 * 0.000101)) + 1), 19900, 0);
  // Effects: unfold, vertical roll and shoot-in at the middle of the effect slider.
  Bytes effects{19, 'M', 'M', 'M', 27, 'M', 'M', 4, 'M', 'M', 'M', 'M'};
  measure("unfold, vertical roll, shoot-in", effects, 0, 200000);
  return 0;
}
