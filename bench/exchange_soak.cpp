// Many exchanges in a row against a sign on a device (normally lumivox-emu), in one process, through the same
// command functions lumivox-cli calls: status, set-time, then fetch and send of texts, graphics and timers in
// turn. Every 50 exchanges it prints resident memory and open file descriptors; at the end the failures and the
// growth after warm-up. Usage: exchange_soak DEVICE WORK_DIR [EXCHANGES] (default 1000).

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "bench/resident_memory.h"
#include "cli/cli_context.h"
#include "cli/display_commands.h"
#include "cli/exit_codes.h"
#include "cli/graphics_timer_commands.h"
#include "cli/service_commands.h"
#include "cli/text_commands.h"
#include "platform/serial_link.h"

#include <unistd.h>

using namespace lumivox;

namespace {

constexpr int SampleEvery = 50;
// Between two exchanges, as between two commands of a script, counted once the last byte has left the line: the
// sign stores graphics and timers for a short while (200 ms on lumivox-emu) after their last block, with no
// countdown, and hears nothing meanwhile.
constexpr std::int64_t PauseBetweenMicros = 300'000;
// Samples before this many exchanges are warm-up: buffers, the locale and Qt's first allocations settle.
constexpr int WarmUpExchanges = 100;

struct Exchange {
  const char* command;
  int (*run)(CliContext&);
  const char* file;  // the command's file in the work folder, or none
};

// Fetches come before their sends, so every send has a file the sign itself wrote.
const std::vector<Exchange> Cycle{
    {"status", commandStatus, nullptr},
    {"set-time", commandSetTime, nullptr},
    {"fetch-texts", commandFetchTexts, "texts.tsp"},
    {"send-texts", commandSendTexts, "texts.tsp"},
    {"fetch-graphics", commandFetchGraphics, "graphics.dgr"},
    {"send-graphics", commandSendGraphics, "graphics.dgr"},
    {"fetch-timers", commandFetchTimers, "timers.tmr"},
    {"send-timers", commandSendTimers, "timers.tmr"},
};

int openDescriptors() {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
  return count - 1;  // the directory listing's own descriptor
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int exchanges = argc == 4 ? std::atoi(argv[3]) : 1000;
  if (argc < 3 || argc > 4 || exchanges < 1) {
    std::fprintf(stderr, "usage: exchange_soak DEVICE WORK_DIR [EXCHANGES]\n");
    return 2;
  }
  const std::filesystem::path work = argv[2];
  PortMap map;
  map.set(1, argv[1]);
  ConsoleHost host;
  host.quiet = true;
  SerialLink line(map, host);
  // The status command prints the sign's state on every round; only the figures matter here.
  std::cout.rdbuf(nullptr);

  const auto start = std::chrono::steady_clock::now();
  const auto elapsed = [&start] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  int failures = 0;
  long residentAtWarmUp = 0;
  int descriptorsAtWarmUp = 0;
  double secondsAtWarmUp = 0;
  std::printf("exchange  failures  resident KiB  descriptors  elapsed s\n");
  for (int n = 1; n <= exchanges; ++n) {
    const Exchange& exchange = Cycle[static_cast<std::size_t>(n - 1) % Cycle.size()];
    CliOptions options;
    options.dataDir = work / "data";
    options.device = argv[1];
    options.quiet = true;
    options.command = exchange.command;
    if (exchange.file) options.arguments.push_back((work / exchange.file).string());
    LinkFailureReport report(line.port);
    line.link.setFailureReport([&report](LinkFailure failure) { report(failure); });
    CliContext context{options, host, line.port, line.link, report, cliSettings(options)};
    if (const int code = exchange.run(context); code != ExitOk) {
      ++failures;
      std::printf("exchange %d (%s) failed with exit status %d after %.1f s\n", n, exchange.command, code, elapsed());
      std::fflush(stdout);
    }
    line.link.waitForLineFree();
    host.yield(PauseBetweenMicros, false);
    if (n % SampleEvery == 0) {
      std::printf("%8d  %8d  %12ld  %11d  %9.1f\n", n, failures, bench::residentKiB(), openDescriptors(), elapsed());
      std::fflush(stdout);
    }
    if (n == WarmUpExchanges) {
      residentAtWarmUp = bench::residentKiB();
      descriptorsAtWarmUp = openDescriptors();
      secondsAtWarmUp = elapsed();
    }
  }
  line.link.waitForLineFree();
  std::printf("%d exchanges, %d failed, %.1f s\n", exchanges, failures, elapsed());
  if (exchanges > WarmUpExchanges) {
    const double hours = (elapsed() - secondsAtWarmUp) / 3600;
    const long growth = bench::residentKiB() - residentAtWarmUp;
    std::printf("after warm-up (%d exchanges): resident %+ld KiB (%+.0f KiB per hour), descriptors %+d\n",
                WarmUpExchanges, growth, hours > 0 ? static_cast<double>(growth) / hours : 0.0,
                openDescriptors() - descriptorsAtWarmUp);
  }
  return failures == 0 ? 0 : 1;
}
