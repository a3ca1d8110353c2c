#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "common/bytes.h"

namespace lumivox {

// One glyph or graphic character as the renderers read it: its width in columns and its row bytes, rows 0 to
// 6 shown, row 7 the spare byte after them. Bit 7 of a row byte is column 0.
struct Glyph {
  std::uint8_t width = 0;
  std::array<std::uint8_t, 8> rows{};

  bool operator==(const Glyph&) const = default;
};

// Where the records of a glyph file lie: record n starts at byte offset firstOffset + stride * n with the
// width byte, followed by the row bytes.
struct GlyphLayout {
  int firstOffset;
  int stride;
};
// The character set "VE2004_2.DFN": 9-byte records, the one of code c at 1-based position 9c + 5.
inline constexpr GlyphLayout characterSetLayout{4, 9};
// A graphic set (".dgr", ".dgs"): 8-byte records, the one of character n at 1-based position 8n + 5.
inline constexpr GlyphLayout graphicSetLayout{4, 8};

// A glyph file held in memory and read by record. Bytes beyond the end of the file read as 0, so a record
// past the end is a glyph of width 0 with dark rows.
class GlyphFile {
 public:
  GlyphFile() = default;
  GlyphFile(Bytes bytes, GlyphLayout layout) : bytes_(std::move(bytes)), layout_(layout) {}

  Glyph record(int number) const;
  // The byte at a 0-based offset; 0 outside the file.
  std::uint8_t byteAt(std::int64_t offset) const;
  std::span<const std::uint8_t> bytes() const { return bytes_; }

 private:
  Bytes bytes_;
  GlyphLayout layout_ = characterSetLayout;
};

// The bytes of a file, or nothing when it cannot be read.
std::optional<Bytes> readGlyphFileBytes(const std::filesystem::path& path);

}  // namespace lumivox
