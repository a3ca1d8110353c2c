// Time from process start to a usable main window, and how much of it the display search spent waiting.
// Run with the emulator entered as COM 1 in DIR's port map: start_time DIR
#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <unistd.h>

#include "app/start_sequence.h"
#include "platform/serial_link.h"
#include "ui/hm.h"
#include "ui/program_context.h"
#include "ui/window_host.h"

using namespace lumivox;

namespace {

// Seconds since this process was started, from the kernel's record of its start.
double secondsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string field;
  for (int i = 0; i < 21 && stat >> field; ++i) {
  }
  long long startTicks = 0;
  stat >> startTicks;
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double ticksPerSecond = static_cast<double>(sysconf(_SC_CLK_TCK));
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 -
         static_cast<double>(startTicks) / ticksPerSecond;
}

// The program's host, counting the time spent in waits.
class TimingHost : public WindowHost {
 public:
  void yield(std::int64_t maxWaitMicros, bool wakeOnInput) override {
    const std::int64_t before = monotonicMicros();
    WindowHost::yield(maxWaitMicros, wakeOnInput);
    waitedMicros += monotonicMicros() - before;
  }
  std::int64_t waitedMicros = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: start_time DATA_DIR\n");
    return 2;
  }
  const std::filesystem::path dataDir = argv[1];
  const std::filesystem::path programDir = QCoreApplication::applicationDirPath().toStdString();
  StartSequence start(dataDir, {programDir});
  TimingHost host;
  SerialLink line(PortMap::load(dataDir), host);
  ProgramModel model(start);
  ProgramContext context{model, host, line.port, line.link};

  hm window(context);
  window.start();
  // Usable once the events queued by the start have run.
  QTimer::singleShot(0, [&] {
    const double total = secondsSinceProcessStart();
    const double waited = static_cast<double>(host.waitedMicros) / 1e6;
    std::printf("start to usable window %.3f s, of it waits of the search %.3f s, beyond the waits %.3f s (%s)\n",
                total, waited, total - waited, total - waited < 0.5 ? "ok" : "too slow");
    std::printf("found: %s\n", window.isEnabled() ? "window enabled" : "window disabled");
    QCoreApplication::quit();
  });
  return app.exec();
}
