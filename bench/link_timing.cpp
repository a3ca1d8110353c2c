// Times the link's long exchanges against a sign on a device (normally lumivox-emu, also with --latency-ms or
// --stall-ms) and the processor time the program spends while it waits. Usage: link_timing DEVICE [RUNS]
// repeats the full read and the full text write RUNS times (default 1) and sums up how many succeeded.

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstdio>

#include "bench/cpu_time.h"
#include "cli/console_host.h"
#include "link/display_link.h"
#include "link/wire.h"
#include "platform/serial_link.h"

using namespace lumivox;

namespace {

struct Tally {
  int succeeded = 0;
  double worstPercent = 0;
};

template <typename F>
void measure(const char* name, double expectedSeconds, F&& exchange, Tally* tally = nullptr) {
  const double cpuBefore = bench::cpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  const bool ok = exchange();
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double cpu = bench::cpuSeconds() - cpuBefore;
  std::printf("%-28s %s  wall %.3f s  expected %.3f s  (%+.2f %%)  cpu %.1f %% of wall\n", name, ok ? "ok  " : "FAIL",
              wall, expectedSeconds, (wall / expectedSeconds - 1) * 100, cpu / wall * 100);
  if (tally && ok) {
    ++tally->succeeded;
    tally->worstPercent = std::max(tally->worstPercent, std::abs(wall / expectedSeconds - 1) * 100);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int runs = argc == 3 ? std::atoi(argv[2]) : 1;
  if (argc < 2 || argc > 3 || runs < 1) {
    std::fprintf(stderr, "usage: link_timing DEVICE [RUNS]\n");
    return 2;
  }
  PortMap map;
  map.set(1, argv[1]);
  ConsoleHost host;
  SerialLink line(map, host);
  DisplayLink& link = line.link;
  link.openDisplayPort(1, LineSettings{});

  const double byteSeconds = 11.0 / 19200;
  // Wake, pause 11, command pause 11, header and echo, then 27 blocks each with go-ahead, echo and 256 bytes;
  // the call returns once the last block is handed to the driver, while it is still on the line.
  const double writeExpected = 2 * byteSeconds + 0.011 + byteSeconds + 0.011 + 28 * byteSeconds +
                               27 * (2 * byteSeconds + 256 * byteSeconds) - 256 * byteSeconds;
  Tally reads;
  Tally writes;
  for (int run = 0; run < runs; ++run) {
    // Wake answer, the settle pause of 11 ticks, then 7,427 bytes on the line.
    measure("read 7,427 bytes", 2 * byteSeconds + 0.011 + 7427 * byteSeconds,
            [&] { return link.readDisplayMemory().image.has_value(); }, &reads);
    measure("write 6,912 bytes", writeExpected, [&] {
      return static_cast<bool>(link.writeMemoryBlock(TextAreaAddress, Bytes(6912, 0x0D), write_timing::texts));
    }, &writes);
    // The sign stores the text area and does not listen meanwhile; the program's countdown waits the same.
    host.yield(2'000'000, false);
  }
  std::printf("reads %d/%d ok, worst %.2f %% off; writes %d/%d ok, worst %.2f %% off\n", reads.succeeded, runs,
              reads.worstPercent, writes.succeeded, runs, writes.worstPercent);
  measure("five-second countdown", 4.5, [&] {
    link.waitCountdown();
    return true;
  });
  return 0;
}
