#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumivox::glyphgen {

constexpr int kGlyphRows = 7;
constexpr int kMaxGlyphWidth = 8;

// One drawn block: row bytes hold column 0 in bit 7, as the program decodes them.
struct Glyph {
    int width = 0;
    std::array<std::uint8_t, kGlyphRows> rows{};
    std::string file;  // where it was drawn, for later error messages
    int line = 0;
};

struct SourceError {
    std::string file;
    int line = 0;
    std::string message;
};

// "file:line: message", the form compilers use, so editors can jump to it.
std::string describe(const SourceError& error);

// The glyphs of one or more source files, by code.
//
// A source is a sequence of pixel-art blocks:
//   code 0x41 width 5 <any label>
//   seven rows of exactly `width` characters, '#' lit and '.' dark
// Lines starting with ';' and blank lines between blocks are ignored.
class GlyphSheet {
public:
    explicit GlyphSheet(int maxCode);

    // Adds every block of `text`; stops at the first fault and reports it with its line.
    // A code may be drawn once across all sources added.
    std::optional<SourceError> addSource(std::string_view text, std::string_view fileName);

    int maxCode() const { return static_cast<int>(glyphs_.size()) - 1; }

    // The glyph drawn for `code`, or nothing when no source drew it.
    const std::optional<Glyph>& at(int code) const { return glyphs_.at(static_cast<std::size_t>(code)); }

private:
    std::vector<std::optional<Glyph>> glyphs_;
};

}  // namespace lumivox::glyphgen
