// The emulated sign hearing bytes of any content at any pace, with a fault from a fault text and an image
// file of any content.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "emulator/display_emulator.h"
#include "emulator/fault_text.h"
#include "fuzz/fuzz_input.h"

using namespace lumivox;

namespace {

constexpr std::size_t maxChunks = 24;
// Extra and short-read counts are the operator's to choose; a count of a billion extra bytes only measures
// the machine's memory, so counts stay below this.
constexpr int maxFaultCount = 20000;

DisplayEmulatorConfig configOf(fuzz::FuzzInput& input) {
  DisplayEmulatorConfig config;
  config.columns = static_cast<std::uint8_t>(input.inRange(1, 255));
  config.firmwareVersion = input.byte();
  config.activeTextMemory = static_cast<std::uint8_t>(input.inRange(0, 50));
  config.reactionMicros = input.byte() * 100;
  config.textStoreBusyMicros = input.byte() * 1000;
  config.shortBusyMicros = input.byte() * 1000;
  return config;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput input(data, size);
  const DisplayEmulatorConfig config = configOf(input);
  DisplayEmulator sign(config);
  const double characterMicros = lumivox::characterMicros(config.line);
  if (input.flag()) {
    const Bytes faultText = input.takeShort();
    if (auto parsed = parseFaultText(std::string(faultText.begin(), faultText.end())); parsed.fault) {
      parsed.fault->count = std::min(parsed.fault->count, maxFaultCount);
      sign.injectFault(*parsed.fault);
    }
  }

  LineSettings otherLine = config.line;
  otherLine.baud = 9600;
  const std::int64_t startMicros = 1'000'000;
  std::int64_t nowMicros = startMicros;
  std::size_t heardBack = 0;
  for (std::size_t chunk = 0; chunk < maxChunks && !input.empty(); ++chunk) {
    const std::uint8_t action = input.byte();
    nowMicros += input.word() * 10;
    if (action % 16 == 15) {
      sign.loadImage(fuzz::scratch().write("emulator.img", input.take(input.word())));
    } else if (action % 16 == 14) {
      sign.clearFaults();
    } else {
      sign.receive(input.takeShort(), nowMicros, action % 16 == 13 ? otherLine : config.line);
    }
    heardBack += sign.takeOutput(nowMicros).size();

    fuzz::require(sign.image().size() == SignMemory::imageBytes);
    fuzz::require(sign.activeTextMemory() <= 50);
    // Nothing due is left behind, and the line never carries more than its rate allows.
    const auto next = sign.nextOutputMicros();
    fuzz::require(!next || *next > nowMicros);
    fuzz::require(static_cast<double>(heardBack) <= static_cast<double>(nowMicros - startMicros) / characterMicros + 1);
  }
  return 0;
}
