// Fault texts of the emulator tool's command line ("short-read,count=7000,skip=1") of any content.
#include <cstddef>
#include <cstdint>
#include <string>

#include "emulator/fault_text.h"
#include "fuzz/fuzz_input.h"

using namespace lumivox;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const FaultText parsed = parseFaultText(text);
  // Either a fault or the reason, never both and never neither.
  fuzz::require(parsed.fault.has_value() == parsed.error.empty());
  if (!parsed.fault) return 0;
  const Fault& fault = *parsed.fault;
  fuzz::require(fault.skip >= 0 && fault.index >= 0 && fault.count >= 0 && fault.delayMicros >= 0);
  return 0;
}
