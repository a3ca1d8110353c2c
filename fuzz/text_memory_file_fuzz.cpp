// The text memory file ("*.tsp"), parsed from bytes and read from disk.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz/fuzz_input.h"
#include "textmem/text_files.h"

using namespace lumivox;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> file(data, size);
  const TextFileResult parsed = parseTextMemoryFile(file);
  fuzz::require(parsed.slots.has_value() != parsed.message.has_value());

  // The same file on disk reads the same.
  fuzz::scratch().write("VA2000.TSP", file);
  const TextFileResult read = readTextMemoryFile(fuzz::scratch().path(), "VA2000.TSP");
  fuzz::require(read.slots == parsed.slots && read.message == parsed.message);

  if (!parsed.slots) return 0;
  std::size_t textBytes = 0;
  for (const Bytes& slot : *parsed.slots) {
    fuzz::require(std::find(slot.begin(), slot.end(), 0x0D) == slot.end());
    textBytes += slot.size();
  }
  fuzz::require(textBytes < size);
  // Written and read again, the slots stay as they are.
  const TextFileResult again = parseTextMemoryFile(textMemoryFileBytes(*parsed.slots));
  fuzz::require(again.slots == parsed.slots);
  return 0;
}
