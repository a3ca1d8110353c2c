// "anzeige.dat": loading the image, and writing one area into a file of any content.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "common/data_file_names.h"
#include "fuzz/fuzz_input.h"
#include "common/file_read.h"
#include "textmem/memory_image.h"

using namespace lumivox;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput input(data, size);
  // The area written last, then the file it is written into.
  const std::size_t offset = input.word() % (MemoryImage::size + 16);
  const Bytes area = input.take(input.word() % 600);
  const Bytes file = input.rest();
  const auto path = fuzz::scratch().write(std::string(file_names::memoryImage), file);

  const MemoryImage image = MemoryImage::load(path);
  const std::size_t kept = std::min(file.size(), MemoryImage::size);
  fuzz::require(std::equal(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(kept), image.bytes().begin()));
  fuzz::require(std::all_of(image.bytes().begin() + static_cast<std::ptrdiff_t>(kept), image.bytes().end(),
                            [](std::uint8_t b) { return b == 0; }));

  const bool written = writeImageArea(path, offset, area);
  const Bytes after = readFileUpTo(path, file.size() + MemoryImage::size + 1).bytes;
  if (offset + area.size() > MemoryImage::size) {
    fuzz::require(!written && after == file);
    return 0;
  }
  fuzz::require(written);
  // The area lands at its offset; every other byte of the file stays, a short file is filled with zeros.
  fuzz::require(after.size() == std::max(file.size(), offset + area.size()));
  for (std::size_t i = 0; i < after.size(); ++i) {
    const std::uint8_t expected = i >= offset && i < offset + area.size() ? area[i - offset]
                                  : i < file.size()                       ? file[i]
                                                                          : 0;
    fuzz::require(after[i] == expected);
  }
  return 0;
}
