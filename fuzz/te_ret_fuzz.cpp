// The editor's working copy "te.ret", parsed from bytes and read from disk.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "common/data_file_names.h"
#include "fuzz/fuzz_input.h"
#include "textmem/char_maps.h"
#include "textmem/text_files.h"

using namespace lumivox;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> file(data, size);
  const Slots slots = parseTeRet(file);

  fuzz::scratch().write(std::string(file_names::editorSlots), file);
  fuzz::require(readTeRet(fuzz::scratch().path()) == slots);

  std::size_t textBytes = 0;
  for (const Bytes& slot : slots) {
    fuzz::require(std::find(slot.begin(), slot.end(), 0x0D) == slot.end());
    // German letters come out in their Windows-1252 form only.
    for (const std::uint8_t byte : slot) fuzz::require(DisplayCharMap::toWindowsForm(byte) == byte);
    textBytes += slot.size();
  }
  fuzz::require(textBytes <= size);
  // Written and read again, the slots stay as they are.
  fuzz::require(parseTeRet(teRetBytes(slots)) == slots);
  return 0;
}
