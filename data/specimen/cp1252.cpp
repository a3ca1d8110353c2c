/*
 * Converts UTF-8 to Windows-1252 for the specimen data. Each sequence is decoded by the length its
 * lead byte announces. ASCII and U+00A0..U+00FF are kept as their byte value, the 27 table entries
 * give their 0x80..0x9F byte, and anything else gives '?'. The table has no entries for the five
 * unassigned bytes, so U+0081 also gives '?'.
 */
#include "cp1252.h"

#include <array>
#include <utility>

namespace lumivox::specimen {

namespace {

// The code points that Windows-1252 places at 0x80..0x9F.
constexpr std::array<std::pair<char32_t, unsigned char>, 27> kUpperHalf{{
    {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85}, {0x2020, 0x86}, {0x2021, 0x87},
    {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A}, {0x2039, 0x8B}, {0x0152, 0x8C}, {0x017D, 0x8E}, {0x2018, 0x91},
    {0x2019, 0x92}, {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95}, {0x2013, 0x96}, {0x2014, 0x97}, {0x02DC, 0x98},
    {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B}, {0x0153, 0x9C}, {0x017E, 0x9E}, {0x0178, 0x9F},
}};

char toByte(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<char>(codePoint);
    }
    for (const auto& [point, byte] : kUpperHalf) {
        if (point == codePoint) {
            return static_cast<char>(byte);
        }
    }
    return '?';
}

}  // namespace

std::string toCp1252(std::string_view utf8) {
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte alone fixes the length: 0xF0 and up take 3 more bytes, 0xE0 up 2, 0xC0 up
        // 1, anything lower none. The bytes that follow are not checked.
        const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        // 0x3F >> extra gives the lead's payload mask: 0x1F, 0x0F or 0x07.
        char32_t codePoint = extra == 0 ? lead : lead & (0x3FU >> extra);
        for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < utf8.size(); ++k) {
            // Example: "€" (E2 82 AC) gives 0x02, then 0x82, then 0x20AC, which toByte turns into
            // 0x80.
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3FU);
        }
        out.push_back(toByte(codePoint));
        // A sequence cut off by the end of the text moves `i` past the size, which ends the loop.
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

}  // namespace lumivox::specimen
