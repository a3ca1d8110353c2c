/*
 * Reads glyph records from a whole glyph file held in memory, treating every offset outside it as
 * a zero byte, and loads files up to a size limit.
 */
#include "sim/glyph_file.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace lumivox {

namespace {

// Far beyond any glyph file (256 records of 9 bytes); larger files are refused rather than read whole.
constexpr std::uintmax_t maxGlyphFileBytes = std::uintmax_t{1} << 20;

}  // namespace

std::uint8_t GlyphFile::byteAt(std::int64_t offset) const {
  if (offset < 0 || offset >= static_cast<std::int64_t>(bytes_.size())) return 0;
  return bytes_[static_cast<std::size_t>(offset)];
}

Glyph GlyphFile::record(int number) const {
  // Computed in 64 bits, so a large record number cannot overflow and a negative one reads zeros;
  // e.g. code 65 in the character set starts at 4 + 9 * 65 = 589.
  const std::int64_t start = layout_.firstOffset + std::int64_t{layout_.stride} * number;
  Glyph glyph;
  glyph.width = byteAt(start);
  for (std::size_t row = 0; row < glyph.rows.size(); ++row) {
    glyph.rows[row] = byteAt(start + 1 + static_cast<std::int64_t>(row));
  }
  return glyph;
}

std::optional<Bytes> readGlyphFileBytes(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error || size > maxGlyphFileBytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace lumivox
