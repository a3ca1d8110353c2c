#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumivox::specimen {

// One glyph or graphic record as the program reads it: a width and seven row bytes, bit 7 leftmost.
struct Pattern {
    int width = 0;
    std::array<std::uint8_t, 7> rows{};

    bool lit(int column, int row) const {
        return column < 8 && (rows[static_cast<std::size_t>(row)] & (0x80U >> column)) != 0;
    }
};

// The records of the two shipped files, decoded at the program's offsets.
struct ShippedFiles {
    std::vector<Pattern> glyphs;    // codes 0..255
    std::vector<Pattern> graphics;  // records 0..44
};

// Reads both files; nothing, with `error` set, when one is missing or too short.
std::optional<ShippedFiles> readShippedFiles(const std::string& characterSetPath, const std::string& graphicSetPath,
                                             std::string& error);

}  // namespace lumivox::specimen
