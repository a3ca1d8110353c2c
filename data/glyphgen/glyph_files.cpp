/*
 * Turns a filled GlyphSheet into the bytes of the character set or reference graphic set file, or
 * into a message saying why not. Each encoder first checks that the sheet's size is exactly the
 * file's range. It then writes a four-byte header and one record per code: the width byte followed
 * by the seven row bytes. Messages about a drawn glyph start with its file:line.
 */
#include "glyph_files.h"

namespace lumivox::glyphgen {

namespace {

std::string at(const Glyph& glyph) {
    return glyph.file + ":" + std::to_string(glyph.line) + ": ";
}

void appendRecord(Bytes& bytes, std::uint8_t width, const std::array<std::uint8_t, kGlyphRows>& rows) {
    bytes.push_back(width);
    bytes.insert(bytes.end(), rows.begin(), rows.end());
}

}  // namespace

Encoded encodeCharacterSet(const GlyphSheet& sheet) {
    if (sheet.maxCode() != kCharacterCodes - 1) {
        return std::string("a character set has codes 0 to 255");
    }
    Bytes bytes(kCharacterSetHeaderSize, 0);
    // 4 + 256 × 9 = 2308 bytes in all.
    bytes.reserve(kCharacterSetHeaderSize + kCharacterCodes * kCharacterRecordSize);
    for (int code = 0; code < kCharacterCodes; ++code) {
        const std::optional<Glyph>& glyph = sheet.at(code);
        // Undrawn control codes are fine and get width 0 with dark rows; only drawing one is
        // refused.
        if (glyph && code < kFirstPrintableCode) {
            return at(*glyph) + "code " + std::to_string(code) + " is a control code; it is never drawn";
        }
        static constexpr std::array<std::uint8_t, kGlyphRows> kDark{};
        appendRecord(bytes, glyph ? static_cast<std::uint8_t>(glyph->width) : 0, glyph ? glyph->rows : kDark);
        // The ninth byte of each record, always zero.
        bytes.push_back(0);
    }
    return bytes;
}

Encoded encodeGraphicSet(const GlyphSheet& sheet) {
    if (sheet.maxCode() != kGraphicRecords - 1) {
        return std::string("a reference graphic set has records 0 to 44");
    }
    // This header is four 0xFF bytes, whereas the character set's header is four zeros.
    Bytes bytes(kGraphicSetHeaderSize, 0xFF);
    for (int record = 0; record < kGraphicRecords; ++record) {
        const std::optional<Glyph>& glyph = sheet.at(record);
        if (!glyph) {
            return "record " + std::to_string(record) + " is not drawn";
        }
        // Records 0..31 must be 8 wide, star frames 32..44 must be 7 wide.
        const int needed = record < kGraphicCharacters ? kGraphicCharacterWidth : kStarFrameWidth;
        if (glyph->width != needed) {
            return at(*glyph) + (record < kGraphicCharacters ? "graphic character " : "star frame ") +
                   std::to_string(record) + " must be " + std::to_string(needed) + " wide";
        }
        appendRecord(bytes, static_cast<std::uint8_t>(glyph->width), glyph->rows);
    }
    // The file totals 4 + 45 × 8 + 1 = 365 bytes.
    bytes.push_back(0);
    return bytes;
}

}  // namespace lumivox::glyphgen
