// The simulation panel of the editor window as the operator uses it. At the default sliders: a running text
// played for one pass, its processor time against the wall time, and the wall time against the same pass on
// simulated time. At the fastest sliders: how often the picture is painted, and how long "&Stop" takes to
// end the run. Usage: sim_window_cpu [LETTERS]  (under a display, or with QT_QPA_PLATFORM=offscreen).

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "app/start_sequence.h"
#include "bench/cpu_time.h"
#include "platform/serial_link.h"
#include "render/simulated_time_host.h"
#include "sim/pacing.h"
#include "sim/simulation.h"
#include "textmem/text_files.h"
#include "ui/program_context.h"
#include "ui/texte.h"
#include "ui/window_host.h"

using namespace lumivox;

namespace {

// Counts the paints of a widget.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

// The same pass on simulated time, with the editor's canvas settings.
double simulatedSeconds(const texte& editor, const Slots& slots) {
  SimCanvas canvas = editor.canvas();
  SimulatedTimeHost clock(0);
  Pacer pacer(clock, 0);
  Simulation simulation(canvas, clock, pacer);
  simulation.setTextSlider(editor.simulationPanel()->textSlider()->value());
  simulation.setEffectSlider(editor.simulationPanel()->effectSlider()->value());
  simulation.run(slots, 0, {1});
  return static_cast<double>(clock.monotonicMicros()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int letters = argc > 1 ? std::max(8, std::atoi(argv[1])) : 48;
  QTemporaryDir dir;
  const std::filesystem::path dataDir = dir.path().toStdString();
  Slots slots;
  const Bytes word{'L', 'u', 'm', 'i', 'v', 'o', 'x', ' '};
  while (static_cast<int>(slots[0].size()) < letters) slots[0].insert(slots[0].end(), word.begin(), word.end());
  writeTeRet(dataDir, slots);

  StartSequence start(dataDir, {QCoreApplication::applicationDirPath().toStdString()});
  start.begin();
  start.finish();
  start.settings.simColumns = 80;
  WindowHost host;
  SerialLink line(PortMap{}, host);
  ProgramModel model(start);
  ProgramContext context{model, host, line.port, line.link};
  auto* editor = new texte(context, nullptr);
  editor->open();
  PaintCounter paints;
  editor->displayFrame()->view()->installEventFilter(&paints);
  QCoreApplication::processEvents();

  // Default sliders: the stored positions of a fresh program, the slowest.
  const double cpuBefore = bench::cpuSeconds();
  QElapsedTimer wall;
  wall.start();
  editor->startSimulation({1});
  const double wallSeconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
  const double cpu = bench::cpuSeconds() - cpuBefore;
  // The editor has loaded its glyph files for the run; the simulated pass uses the same.
  const double simulated = simulatedSeconds(*editor, slots);
  std::printf("running text, default sliders: simulated %.3f s  real %.3f s  (%+.2f %%)  cpu %.1f %% of one core\n",
              simulated, wallSeconds, (wallSeconds / simulated - 1) * 100, cpu / wallSeconds * 100);

  // Fastest sliders: the run is stopped after two seconds.
  editor->simulationPanel()->textSlider()->setValue(textSliderMaximum);
  editor->simulationPanel()->effectSlider()->setValue(effectSliderMaximum);
  paints.paints = 0;
  QElapsedTimer sinceStop;
  QTimer::singleShot(2000, editor, [&] {
    sinceStop.start();
    editor->simulationPanel()->stopButton()->click();
  });
  wall.restart();
  editor->startSimulation();
  const double runSeconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
  std::printf("fastest sliders: %.0f paints per second; stop took %.1f ms\n", paints.paints / runSeconds,
              static_cast<double>(sinceStop.nsecsElapsed()) / 1e6);
  editor->close();
  return 0;
}
