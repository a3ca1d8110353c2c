// The editor window left running its simulation as an operator would all day: a full text memory (51 slots
// coupled into one chain) played until the time is up. Every sample interval it prints resident memory and the
// count of Qt objects; after every pass the pass's real time against the same pass on simulated time. Usage:
// editor_soak [--minutes N] [--text-slider P]  (under a display such as Xvfb, or with QT_QPA_PLATFORM=offscreen;
// default 60 minutes at the stored slider positions of a fresh program).

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/start_sequence.h"
#include "cli/render/simulated_time_host.h"
#include "platform/serial_link.h"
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

constexpr int PassPollMillis = 10;
// Samples in the first minutes are warm-up: glyph caches, the paint engine and the first run's buffers.
constexpr int WarmUpSamples = 2;

long residentKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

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

// One pass of the chain on simulated time, with the editor's canvas and sliders.
double simulatedPassSeconds(const texte& editor, const Slots& slots) {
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
  start.begin();
  start.finish();
  WindowHost host;
  SerialLink line(PortMap{}, host);
  ProgramContext context{start, host, line.port, line.link};
  auto* editor = new texte(context, nullptr);
  editor->open();
  if (textSlider >= 0) editor->simulationPanel()->textSlider()->setValue(textSlider);
  QCoreApplication::processEvents();
  const double passSeconds = simulatedPassSeconds(*editor, slots);
  std::printf("one pass of the chain on simulated time: %.3f s (text slider %d)\n", passSeconds,
              editor->simulationPanel()->textSlider()->value());

  const int sampleMillis = minutes >= 10 ? 60'000 : 10'000;
  QElapsedTimer wall;
  std::vector<long> resident;
  std::vector<int> objects;
  const auto sample = [&] {
    resident.push_back(residentKiB());
    objects.push_back(qtObjects());
    std::printf("%7.1f s  passes %3d  resident %7ld KiB  Qt objects %5d\n",
                static_cast<double>(wall.elapsed()) / 1000, editor->simulation().passesPlayed(), resident.back(),
                objects.back());
    std::fflush(stdout);
  };
  QTimer sampler;
  QObject::connect(&sampler, &QTimer::timeout, sample);

  int passesSeen = 0;
  qint64 passStartNanos = 0;
  double lastPassPercent = 0;
  bool passTimed = false;
  QTimer passWatch;
  QObject::connect(&passWatch, &QTimer::timeout, [&] {
    const int passes = editor->simulation().passesPlayed();
    if (passes == passesSeen) return;
    const qint64 now = wall.nsecsElapsed();
    if (passes == passesSeen + 1 && passesSeen > 0) {
      const double real = static_cast<double>(now - passStartNanos) / 1e9;
      lastPassPercent = (real / passSeconds - 1) * 100;
      passTimed = true;
      std::printf("pass %d: real %.3f s against %.3f s simulated (%+.2f %%)\n", passes, real, passSeconds,
                  lastPassPercent);
    }
    passesSeen = passes;
    passStartNanos = now;
  });
  QTimer::singleShot(static_cast<int>(minutes * 60'000), editor, [&] { editor->simulationPanel()->stopButton()->click(); });

  wall.start();
  sample();
  sampler.start(sampleMillis);
  passWatch.start(PassPollMillis);
  const RunEnd end = editor->startSimulation();
  sampler.stop();
  passWatch.stop();
  sample();

  std::printf("run ended %s after %.1f min, %d passes\n", end == RunEnd::Stopped ? "by Stop" : "by itself",
              static_cast<double>(wall.elapsed()) / 60'000, editor->simulation().passesPlayed());
  if (resident.size() > WarmUpSamples + 1) {
    const double hours = static_cast<double>(resident.size() - 1 - WarmUpSamples) * sampleMillis / 3'600'000.0;
    const long growth = resident.back() - resident[WarmUpSamples];
    std::printf("after warm-up: resident %+ld KiB (%+.0f KiB per hour), Qt objects %+d\n", growth,
                static_cast<double>(growth) / hours, objects.back() - objects[WarmUpSamples]);
  }
  if (passTimed) std::printf("pacing of the last whole pass: %+.2f %%\n", lastPassPercent);
  editor->close();
  return 0;
}
