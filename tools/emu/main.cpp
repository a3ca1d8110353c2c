// lumivox-emu: an emulated sign on a pseudo-terminal, for end-to-end tests and a first start without hardware.
#include <atomic>
#include <cstdio>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <sys/resource.h>

#include "emu_options.h"
#include "emulator/display_emulator.h"
#include "emulator/pty_front_end.h"
#include "link/port_map.h"

namespace {

using namespace lumivox;

constexpr int exitUsage = 2;
constexpr int exitFailure = 1;

std::atomic<const PtyFrontEnd*> frontEndToStop{nullptr};

// Points the stop signals at one front end for as long as it lives.
struct StopTarget {
  explicit StopTarget(const PtyFrontEnd* front) { frontEndToStop = front; }
  ~StopTarget() { frontEndToStop = nullptr; }
  StopTarget(const StopTarget&) = delete;
  StopTarget& operator=(const StopTarget&) = delete;
};

void onStopSignal(int) {
  if (const PtyFrontEnd* front = frontEndToStop.load()) front->requestStop();
}

void installStopHandlers() {
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

// Replaces a symbolic link (never a real file) with one to target.
bool placeLink(const std::filesystem::path& link, const std::string& target) {
  std::error_code error;
  const auto status = std::filesystem::symlink_status(link, error);
  if (std::filesystem::exists(status) && !std::filesystem::is_symlink(status)) {
    std::cerr << "lumivox-emu: " << link << " gibt es schon und ist kein symbolischer Verweis; bleibt unverändert\n";
    return false;
  }
  std::filesystem::remove(link, error);
  std::filesystem::create_symlink(target, link, error);
  if (error) {
    std::cerr << "lumivox-emu: der Verweis " << link << " kann nicht angelegt werden: " << error.message() << '\n';
    return false;
  }
  return true;
}

void removeOwnLink(const std::filesystem::path& link, const std::string& target) {
  std::error_code error;
  if (std::filesystem::is_symlink(link, error) && std::filesystem::read_symlink(link, error) == target) {
    std::filesystem::remove(link, error);
  }
}

bool loadMemory(DisplayEmulator& sign, const EmuOptions& options) {
  if (!options.memoryFile) return true;
  const ImageLoad load = sign.loadImage(*options.memoryFile);
  if (load.outcome == ImageLoad::Outcome::Unreadable) {
    std::cerr << "lumivox-emu: " << *options.memoryFile << ": " << load.message() << '\n';
    return false;
  }
  if (load.outcome == ImageLoad::Outcome::Short || load.outcome == ImageLoad::Outcome::TooLong) {
    std::cerr << "lumivox-emu: Warnung: " << *options.memoryFile << ": " << load.message() << '\n';
  }
  if (options.columnsGiven) sign.setColumns(options.config.columns);
  return true;
}

// A sign is a device of its own and never waits for the computer's other work. Where the system allows it (to
// root), the emulator asks to be run before ordinary programs; otherwise it runs as it is.
void runAheadOfOrdinaryWork() { [[maybe_unused]] const int refused = setpriority(PRIO_PROCESS, 0, -10); }

int serve(const EmuOptions& options) {
  runAheadOfOrdinaryWork();
  DisplayEmulator sign(options.config);
  if (!loadMemory(sign, options)) return exitFailure;
  for (const Fault& fault : options.faults) sign.injectFault(fault);

  std::string error;
  const std::unique_ptr<PtyFrontEnd> front = PtyFrontEnd::create(options.config.line, error);
  if (!front) {
    std::cerr << "lumivox-emu: " << error << '\n';
    return exitFailure;
  }
  const std::string device = front->devicePath();
  const StopTarget stopTarget(front.get());
  installStopHandlers();
  if (options.linkPath && !placeLink(*options.linkPath, device)) return exitFailure;
  std::optional<PortMapEntry> mapEntry;
  if (options.comPort) {
    // Through the link when there is one: it goes away with the emulator, a pseudo-terminal's name does not.
    const std::string mapped = options.linkPath ? std::filesystem::absolute(*options.linkPath).string() : device;
    mapEntry = PortMap::enter(*options.dataDir, *options.comPort, mapped);
    if (!mapEntry) {
      std::cerr << "lumivox-emu: die Schnittstellenliste in " << *options.dataDir << " kann nicht geschrieben werden\n";
      if (options.linkPath) removeOwnLink(*options.linkPath, device);
      return exitFailure;
    }
  }
  // Whoever reads this line may use the link and the port map at once.
  std::cout << device << std::endl;

  const auto keepMemory = [&] {
    if (options.memoryFile && !sign.saveImage(*options.memoryFile)) {
      std::cerr << "lumivox-emu: das Speicherabbild kann nicht gesichert werden in " << *options.memoryFile << '\n';
    }
  };
  // Scripts and operators follow what the sign did on its output, one line per change.
  const auto reportState = [&](std::int64_t nowMicros) {
    const WallTime clock = sign.clockAt(nowMicros);
    char line[128];
    std::snprintf(line, sizeof line, "Zustand: Textspeicher %d, Spalten %d, Uhr %04d-%02d-%02d %02d:%02d:%02d Wochentag %d",
                  sign.activeTextMemory(), sign.columns(), clock.year, clock.month, clock.day, clock.hour,
                  clock.minute, clock.second, clock.weekday);
    std::cout << line << std::endl;
  };
  int status = 0;
  switch (front->serve(sign, keepMemory, reportState)) {
    case PtyFrontEnd::ServeEnd::Stopped:
      break;
    case PtyFrontEnd::ServeEnd::LineVanished:
      std::cerr << "lumivox-emu: die Leitung ist verschwunden (eingebauter Fehler); das Gerät ist geschlossen\n";
      front->waitForStop();
      break;
    case PtyFrontEnd::ServeEnd::Failed:
      std::cerr << "lumivox-emu: " << front->failure() << '\n';
      status = exitFailure;
      break;
  }
  if (options.linkPath) removeOwnLink(*options.linkPath, device);
  // A program started later must not find a device that no longer serves anything.
  if (mapEntry && !PortMap::withdraw(*mapEntry)) {
    std::cerr << "lumivox-emu: COM " << mapEntry->port << " kann nicht aus der Schnittstellenliste in "
              << mapEntry->dataDir << " ausgetragen werden\n";
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const EmuCommandLine commandLine = parseEmuOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!commandLine.error.empty()) {
    std::cerr << "lumivox-emu: " << commandLine.error << "\n(lumivox-emu --help zeigt die Optionen)\n";
    return exitUsage;
  }
  if (commandLine.options.help) {
    std::cout << emuUsage();
    return 0;
  }
  if (commandLine.options.version) {
    std::cout << "lumivox-emu " LUMIVOX_VERSION "\n";
    return 0;
  }
  return serve(commandLine.options);
}
