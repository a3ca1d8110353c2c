// A running text played in a window as the editor will show it: the LED view repaints `pic2` at every yield of
// the simulation. Reports the processor time against the wall time, and the wall time against the same run on
// simulated time. Usage: sim_window_cpu [SECONDS]  (under a display, or with QT_QPA_PLATFORM=offscreen).

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "bench/cpu_time.h"
#include "cli/render/simulated_time_host.h"
#include "common/data_file_names.h"
#include "sim/pacing.h"
#include "sim/sim_canvas.h"
#include "sim/simulation.h"
#include "ui/led_view.h"
#include "ui/window_host.h"

using namespace lumivox;

namespace {

// The program's host with the LED view repainted whenever the simulation yields.
class ViewHost : public WindowHost {
 public:
  explicit ViewHost(LedView& view) : view_(view) {}
  void yield(std::int64_t maxWaitMicros, bool wakeOnInput) override {
    view_.update();
    WindowHost::yield(maxWaitMicros, wakeOnInput);
  }

 private:
  LedView& view_;
};

SimCanvas shippedCanvas() {
  SimCanvas canvas(80);
  std::ifstream font((QCoreApplication::applicationDirPath() + "/" + file_names::font).toStdString(), std::ios::binary);
  canvas.fontFile = GlyphFile(Bytes(std::istreambuf_iterator<char>(font), {}), characterSetLayout);
  canvas.selectSize(2);
  return canvas;
}

double play(SimCanvas& canvas, Host& host, std::int64_t timerResolutionMicros, const Slots& slots) {
  Pacer pacer(host, timerResolutionMicros);
  Simulation simulation(canvas, host, pacer);
  const std::int64_t start = host.monotonicMicros();
  simulation.run(slots, 0, {1});
  return static_cast<double>(host.monotonicMicros() - start) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
  // At the default sliders a pixel step takes 20 ms; a letter of "Lumivox " is about 48 steps at size 3.
  const Bytes word{'L', 'u', 'm', 'i', 'v', 'o', 'x', ' '};
  Slots slots;
  for (int i = 0; i < static_cast<int>(seconds / (8 * 48 * 0.020)) + 1; ++i) {
    slots[0].insert(slots[0].end(), word.begin(), word.end());
  }

  SimCanvas simulatedCanvas = shippedCanvas();
  SimulatedTimeHost simulatedTime(0);
  const double simulated = play(simulatedCanvas, simulatedTime, 0, slots);

  SimCanvas canvas = shippedCanvas();
  LedView view(canvas.pic2);
  view.show();
  ViewHost host(view);
  QCoreApplication::processEvents();
  const double cpuBefore = bench::cpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  play(canvas, host, windowTimerResolutionMicros, slots);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double cpu = bench::cpuSeconds() - cpuBefore;
  std::printf("running text in the window, default sliders: simulated %.3f s  real %.3f s  (%+.2f %%)  "
              "cpu %.1f %% of one core\n",
              simulated, wall, (wall / simulated - 1) * 100, cpu / wall * 100);
  return 0;
}
