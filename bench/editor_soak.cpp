// The editor window left running its simulation as an operator would all day: a full text memory (51 slots
// coupled into one chain) played until the time is up. Every sample interval it prints resident memory, the
// count of Qt objects and the pacing: the real time the run took to reach its latest place in the chain (the
// start of a segment) against the time the same run on simulated time took to get there. Usage:
// editor_soak [--minutes N] [--text-slider P]  (under a display such as Xvfb, or with QT_QPA_PLATFORM=offscreen;
// default 60 minutes at the stored slider positions of a fresh program).

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/resident_memory.h"
#include "app/program_model.h"
#include "platform/serial_link.h"
#include "render/simulated_time_host.h"
#include "sim/pacing.h"
#include "sim/simulation.h"
#include "textmem/control_codes.h"
#include "textmem/text_files.h"
#include "ui/program_context.h"
#include "ui/texte.h"
#include "ui/window_host.h"

#include <unistd.h>

using namespace lumivox;

namespace {

// Samples in the first minutes are warm-up: glyph caches, the paint engine and the first run's buffers.
constexpr int WarmUpSamples = 2;
constexpr int PlacePollMillis = 10;

int qtObjects() {
  int count = 1 + static_cast<int>(qApp->findChildren<QObject*>().size());
  for (QWidget* top : QApplication::topLevelWidgets()) {
    count += 1 + static_cast<int>(top->findChildren<QObject*>().size());
  }
  return count;
}

// Every slot filled, each coupled to the next, the last back to the first: the whole memory is one chain.
Slots fullTextMemory() {
  const std::uint8_t coupling = controlCodeForLetter('X')->byte;
  const std::size_t perSlot = static_cast<std::size_t>(textCapacity) / slotCount;
  const std::string words = "Lumivox zeigt Texte ";
  Slots slots;
  for (int s = 0; s < slotCount; ++s) {
    Bytes& slot = slots[static_cast<std::size_t>(s)];
    while (slot.size() + 3 < perSlot) slot.push_back(static_cast<std::uint8_t>(words[slot.size() % words.size()]));
    const int next = (s + 1) % slotCount;
    slot.push_back(coupling);
    slot.push_back(static_cast<std::uint8_t>('0' + next / 10));
    slot.push_back(static_cast<std::uint8_t>('0' + next % 10));
  }
  return slots;
}

// When one pass of the chain on simulated time, with the editor's canvas, glyphs and sliders, first reached each
// place in the chain, and how long the pass lasted.
struct SimulatedPass {
  std::vector<std::int64_t> reachedMicros;  // indexed by RunState::playPosition
  std::int64_t passMicros = 0;

  // When the run on simulated time got to a place: whole passes, then the moment it reached the position.
  double secondsAt(int passes, int position) const {
    const auto index = static_cast<std::size_t>(std::clamp<int>(position, 0, static_cast<int>(reachedMicros.size()) - 1));
    return static_cast<double>(static_cast<std::int64_t>(passes) * passMicros + reachedMicros[index]) / 1e6;
  }
};

// Notes the clock whenever the run has moved on in the chain.
class PlaceRecorder : public SimulatedTimeHost {
 public:
  PlaceRecorder() : SimulatedTimeHost(0) {}
  void yield(std::int64_t maxWaitMicros, bool wakeOnInput) override {
    SimulatedTimeHost::yield(maxWaitMicros, wakeOnInput);
    const auto position = static_cast<std::size_t>(std::max(simulation->state.playPosition, 0));
    if (reached.size() <= position) reached.resize(position + 1, monotonicMicros());
  }
  const Simulation* simulation = nullptr;
  std::vector<std::int64_t> reached;
};

SimulatedPass simulatedPass(const texte& editor, const Slots& slots) {
  SimCanvas canvas = editor.canvas();
  PlaceRecorder clock;
  Pacer pacer(clock, 0);
  Simulation simulation(canvas, clock, pacer);
  clock.simulation = &simulation;
  simulation.setTextSlider(editor.simulationPanel()->textSlider()->value());
  simulation.setEffectSlider(editor.simulationPanel()->effectSlider()->value());
  simulation.run(slots, 0, {1});
  clock.reached.resize(simulation.state.playText.size() + 2, clock.monotonicMicros());
  return {clock.reached, clock.monotonicMicros()};
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  double minutes = 60;
  int textSlider = -1;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--minutes") minutes = std::atof(argv[i + 1]);
    if (option == "--text-slider") textSlider = std::atoi(argv[i + 1]);
  }
  if (argc % 2 == 0 || minutes <= 0) {
    std::fprintf(stderr, "usage: editor_soak [--minutes N] [--text-slider P]\n");
    return 2;
  }
  QTemporaryDir dir;
  const std::filesystem::path dataDir = dir.path().toStdString();
  const Slots slots = fullTextMemory();
  writeTeRet(dataDir, slots);

  StartSequence start(dataDir, {QCoreApplication::applicationDirPath().toStdString()});
  ProgramModel model(start);
  model.beginStart();
  model.finishStart();
  WindowHost host;
  SerialLink line(PortMap{}, host);
  ProgramContext context{model, host, line.port, line.link};
  auto* editor = new texte(context, nullptr);
  editor->open();
  if (textSlider >= 0) editor->simulationPanel()->textSlider()->setValue(textSlider);
  // A run stopped at once loads the glyphs the pass on simulated time needs.
  QTimer::singleShot(0, editor, [editor] { editor->simulationPanel()->stopButton()->click(); });
  editor->startSimulation();
  const SimulatedPass pass = simulatedPass(*editor, slots);
  std::printf("one pass of the chain on simulated time: %.3f s (text slider %d)\n",
              static_cast<double>(pass.passMicros) / 1e6, editor->simulationPanel()->textSlider()->value());

  const int sampleMillis = minutes >= 10 ? 60'000 : 10'000;
  QElapsedTimer wall;
  std::vector<long> resident;
  std::vector<int> objects;
  std::vector<double> sampledSeconds;
  double pacingPercent = 0;
  double reachedReal = 0;
  double reachedSimulated = 0;
  // The run moves on a segment at a time; the moment it does is caught within a poll.
  QTimer placeWatch;
  int lastPasses = 0;
  int lastPosition = 0;
  QObject::connect(&placeWatch, &QTimer::timeout, [&] {
    const Simulation& simulation = editor->simulation();
    if (simulation.passesPlayed() == lastPasses && simulation.state.playPosition == lastPosition) return;
    lastPasses = simulation.passesPlayed();
    lastPosition = simulation.state.playPosition;
    reachedReal = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    reachedSimulated = pass.secondsAt(lastPasses, lastPosition);
    if (reachedSimulated > 0) pacingPercent = (reachedReal / reachedSimulated - 1) * 100;
  });
  const auto sample = [&] {
    resident.push_back(bench::residentKiB());
    objects.push_back(qtObjects());
    sampledSeconds.push_back(static_cast<double>(wall.nsecsElapsed()) / 1e9);
    std::printf("%7.1f s  passes %2d at %5d reached after %7.1f s, simulated %7.1f s (%+.2f %%)  resident %7ld KiB  "
                "Qt objects %5d\n",
                sampledSeconds.back(), lastPasses, lastPosition, reachedReal, reachedSimulated, pacingPercent,
                resident.back(), objects.back());
    std::fflush(stdout);
  };
  QTimer sampler;
  QObject::connect(&sampler, &QTimer::timeout, sample);
  QTimer::singleShot(static_cast<int>(minutes * 60'000), editor, [&] {
    sample();
    editor->simulationPanel()->stopButton()->click();
  });

  wall.start();
  sampler.start(sampleMillis);
  placeWatch.start(PlacePollMillis);
  const RunEnd end = editor->startSimulation();
  sampler.stop();
  placeWatch.stop();

  std::printf("run ended %s after %.1f min, %d passes\n", end == RunEnd::Stopped ? "by Stop" : "by itself",
              static_cast<double>(wall.elapsed()) / 60'000, editor->simulation().passesPlayed());
  if (resident.size() > WarmUpSamples + 1) {
    const double hours = (sampledSeconds.back() - sampledSeconds[WarmUpSamples]) / 3600;
    const long growth = resident.back() - resident[WarmUpSamples];
    std::printf("after warm-up: resident %+ld KiB (%+.0f KiB per hour), Qt objects %+d\n", growth,
                static_cast<double>(growth) / hours, objects.back() - objects[WarmUpSamples]);
  }
  std::printf("pacing at the end: %+.2f %% (the segment reached after %.1f s)\n", pacingPercent, reachedReal);
  editor->close();
  return 0;
}
