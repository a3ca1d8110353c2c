#pragma once

#include "glyph_source.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace lumivox::glyphgen {

constexpr int kCharacterCodes = 256;
constexpr int kCharacterRecordSize = 9;
constexpr int kCharacterSetHeaderSize = 4;
constexpr int kGraphicCharacters = 32;
constexpr int kStarFrames = 13;
constexpr int kGraphicRecords = kGraphicCharacters + kStarFrames;
constexpr int kGraphicRecordSize = 8;
constexpr int kGraphicSetHeaderSize = 4;
constexpr int kGraphicCharacterWidth = 8;
constexpr int kStarFrameWidth = 7;
constexpr int kFirstPrintableCode = 0x20;

using Bytes = std::vector<std::uint8_t>;

// Either the file's bytes or why they cannot be made.
using Encoded = std::variant<Bytes, std::string>;

// The character set: 4 unused bytes, then per code 0..255 the width, seven row bytes and a spare byte.
// Codes nobody drew get width 0; drawing a control code (below 0x20) is refused.
Encoded encodeCharacterSet(const GlyphSheet& sheet);

// The reference graphic set: 0xFF x4, records 0..31 (8 wide), star frames 32..44 (7 wide),
// then one more byte, which the star reads as the invisible eighth row of its last frame.
// Every record must be drawn.
Encoded encodeGraphicSet(const GlyphSheet& sheet);

}  // namespace lumivox::glyphgen
