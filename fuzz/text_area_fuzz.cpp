// The text area of the display memory, as a fetch from the sign or "anzeige.dat" hands it over.
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz/fuzz_input.h"
#include "textmem/char_maps.h"
#include "textmem/memory_image.h"
#include "textmem/text_area.h"

using namespace lumivox;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> area(data, size);
  const Bytes dte = texteDteBytes(area);
  fuzz::require(dte.size() == size);
  const TextFileResult result = slotsFromTextArea(area);
  fuzz::require(result.slots.has_value() != result.message.has_value());
  if (!result.slots) return 0;
  for (const Bytes& slot : *result.slots) {
    for (const std::uint8_t byte : slot) fuzz::require(byte != 0x0D && DisplayCharMap::toWindowsForm(byte) == byte);
  }
  // Slots that fit are built into an area that reads back as the same slots.
  if (const auto rebuilt = buildTextArea(*result.slots)) {
    fuzz::require(rebuilt->size() == MemoryImage::textAreaSize);
    fuzz::require(slotsFromTextArea(*rebuilt).slots == result.slots);
  }
  return 0;
}
