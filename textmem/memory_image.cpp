/*
 * Loads, saves and patches the file that mirrors the display memory. load and save move the whole
 * fixed-size image at once. writeImageArea rewrites only one range of the file and keeps every
 * other byte, including any beyond the image.
 */
#include "textmem/memory_image.h"

#include <algorithm>

#include "common/atomic_file.h"
#include "common/file_read.h"

namespace lumivox {

namespace {

// Room for bytes a foreign tool may have appended to the image file, which a partial write must keep.
constexpr std::size_t maxImageFileBytes = std::size_t{1} << 20;

}  // namespace

MemoryImage MemoryImage::load(const std::filesystem::path& file) {
  MemoryImage image;
  const auto content = readFileUpTo(file, size);
  // The copy relies on readFileUpTo returning no more than size bytes. Bytes that are not copied
  // stay 0, as in the default image.
  std::copy(content.bytes.begin(), content.bytes.end(), image.bytes_.begin());
  return image;
}

bool MemoryImage::save(const std::filesystem::path& file) const {
  return writeFileAtomically(file, Bytes(bytes_.begin(), bytes_.end()));
}

bool writeImageArea(const std::filesystem::path& file, std::size_t offset, std::span<const std::uint8_t> data) {
  // The check is written as a subtraction so offset + data.size() cannot overflow. An offset equal
  // to size passes with empty data; one byte of data more fails.
  if (offset > MemoryImage::size || data.size() > MemoryImage::size - offset) return false;
  auto content = readFileUpTo(file, maxImageFileBytes);
  // Any other status is patched. The 1 MiB limit keeps appended foreign bytes while bounding how
  // much is read.
  if (content.status == ReadStatus::Unreadable || content.status == ReadStatus::TooLarge) return false;
  if (content.bytes.size() < offset + data.size()) content.bytes.resize(offset + data.size(), 0);
  std::copy(data.begin(), data.end(), content.bytes.begin() + static_cast<std::ptrdiff_t>(offset));
  return writeFileAtomically(file, content.bytes);
}

}  // namespace lumivox
