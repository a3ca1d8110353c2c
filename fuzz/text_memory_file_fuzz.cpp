// The text memory file ("*.tsp"), parsed from bytes and read from disk.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "common/data_file_names.h"
#include "fuzz/fuzz_input.h"
#include "textmem/text_files.h"

using namespace lumivox;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> file(data, size);
  const TextFileResult parsed = parseTextMemoryFile(file);
  fuzz::require(parsed.slots.has_value() != parsed.message.has_value());

  // The same file on disk reads the same.
  fuzz::scratch().write(file_names::textMemory, file);
  const TextFileResult read = readTextMemoryFile(fuzz::scratch().path(), file_names::textMemory);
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
