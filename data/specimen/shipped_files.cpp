/*
 * Loads a character set file and a graphic set file whole and decodes fixed-size records from
 * each. Both files skip a 4-byte header, then hold 256 glyph records of 9 bytes or 45 graphic
 * records of 8 bytes. A file is accepted only when it holds at least that many bytes; any bytes
 * beyond are ignored. The length checks run before decoding, so decode never reads past the end.
 */
#include "shipped_files.h"

#include <fstream>
#include <iterator>

namespace lumivox::specimen {

namespace {

// A missing or unreadable file yields an empty vector, which the caller's length check then
// rejects.
std::vector<std::uint8_t> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each record is a width byte followed by seven row bytes. Glyph n = 2 starts at 4 + 9 * 2 = 22,
// with rows at 23..29. A 9-byte glyph record has one byte after its rows that is not read.
std::vector<Pattern> decode(const std::vector<std::uint8_t>& bytes, std::size_t first, std::size_t recordSize,
                            std::size_t count) {
    std::vector<Pattern> patterns(count);
    for (std::size_t n = 0; n < count; ++n) {
        const std::size_t at = first + recordSize * n;
        patterns[n].width = bytes[at];
        for (std::size_t row = 0; row < 7; ++row) {
            patterns[n].rows[row] = bytes[at + 1 + row];
        }
    }
    return patterns;
}

}  // namespace

std::optional<ShippedFiles> readShippedFiles(const std::string& characterSetPath, const std::string& graphicSetPath,
                                             std::string& error) {
    constexpr std::size_t kGlyphs = 256;
    constexpr std::size_t kGlyphRecord = 9;
    constexpr std::size_t kGraphics = 45;
    constexpr std::size_t kGraphicRecord = 8;
    constexpr std::size_t kHeader = 4;

    const std::vector<std::uint8_t> font = readAll(characterSetPath);
    // At least 4 + 256 * 9 = 2308 bytes are needed here, and 4 + 45 * 8 = 364 for the graphic set
    // below.
    if (font.size() < kHeader + kGlyphs * kGlyphRecord) {
        error = characterSetPath + ": missing or too short";
        return std::nullopt;
    }
    const std::vector<std::uint8_t> graphics = readAll(graphicSetPath);
    if (graphics.size() < kHeader + kGraphics * kGraphicRecord) {
        error = graphicSetPath + ": missing or too short";
        return std::nullopt;
    }
    return ShippedFiles{decode(font, kHeader, kGlyphRecord, kGlyphs), decode(graphics, kHeader, kGraphicRecord, kGraphics)};
}

}  // namespace lumivox::specimen
