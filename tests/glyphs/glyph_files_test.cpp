/*
 * Tests the two encoders that turn a GlyphSheet filled from text blocks into binary files. The
 * character set is 4 leading bytes followed by one 9-byte record per code 0 to 255. The reference
 * graphic set is 4 marker bytes followed by 8-byte records. Each test first calls addSource, whose
 * result is falsy on success, and then encodes. block() writes the source text and problem() pulls
 * the error text out of the Encoded variant.
 */
#include "glyph_files.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

namespace {

using namespace lumivox::glyphgen;

// The header carries code and width in decimal. It is followed by firstRow and then kGlyphRows - 1
// copies of otherRows, so a test can tell the top row apart from the rest.
std::string block(int code, int width, const std::string& firstRow, const std::string& otherRows) {
    std::string text = "code " + std::to_string(code) + " width " + std::to_string(width) + "\n" + firstRow + "\n";
    for (int i = 1; i < kGlyphRows; ++i) {
        text += otherRows + "\n";
    }
    return text;
}

// If encoding succeeded there is no string to return, so a placeholder is returned instead. It is
// static so that the returned reference outlives the call.
const std::string& problem(const Encoded& encoded) {
    static const std::string none = "(no problem reported)";
    const auto* text = std::get_if<std::string>(&encoded);
    return text ? *text : none;
}

TEST(CharacterSetFile, PutsEachCodeAtItsNineByteRecordAfterFourUnusedBytes) {
    GlyphSheet sheet(255);
    ASSERT_FALSE(sheet.addSource(block(0x41, 5, "#...#", ".#.#.") + block(0xFF, 8, "########", "#......#"), "s.txt"));
    const Encoded encoded = encodeCharacterSet(sheet);
    ASSERT_TRUE(std::holds_alternative<Bytes>(encoded)) << problem(encoded);
    const Bytes& bytes = std::get<Bytes>(encoded);
    ASSERT_EQ(bytes.size(), 4U + 256U * 9U);

    // Code 0x41 starts at 4 + 585 = 589: a width byte, seven row bytes, then a spare byte. The
    // left column is bit 7, so "#...#" gives 0x80|0x08 = 0x88 and ".#.#." gives 0x40|0x10 = 0x50.
    const std::size_t a = 4 + 9 * 0x41;
    EXPECT_EQ(bytes[a], 5);
    EXPECT_EQ(bytes[a + 1], 0x88);
    for (std::size_t row = 2; row <= 7; ++row) {
        EXPECT_EQ(bytes[a + row], 0x50);
    }
    EXPECT_EQ(bytes[a + 8], 0);

    // The record for 0xFF starts at 2299 and ends at 2307, the last byte of the 2308-byte file.
    // "#......#" in its last row gives 0x81.
    const std::size_t last = 4 + 9 * 0xFF;
    EXPECT_EQ(bytes[last], 8);
    EXPECT_EQ(bytes[last + 1], 0xFF);
    EXPECT_EQ(bytes[last + 7], 0x81);
}

TEST(CharacterSetFile, CodesNobodyDrewAreEmpty) {
    GlyphSheet sheet(255);
    ASSERT_FALSE(sheet.addSource(block(0x41, 5, "#####", "#####"), "s.txt"));
    const Bytes bytes = std::get<Bytes>(encodeCharacterSet(sheet));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Only the 9 bytes 589 to 597 may be non-zero. The four leading bytes are included in the
        // check, so in a character set they are zero.
        if (i < 4 + 9 * 0x41 || i >= 4 + 9 * 0x42) {
            ASSERT_EQ(bytes[i], 0) << "byte " << i;
        }
    }
}

TEST(CharacterSetFile, RefusesADrawnControlCode) {
    GlyphSheet sheet(255);
    std::string source = "\n";
    source += block(0x1F, 1, "#", "#");
    ASSERT_FALSE(sheet.addSource(source, "s.txt"));
    EXPECT_EQ(problem(encodeCharacterSet(sheet)), "s.txt:2: code 31 is a control code; it is never drawn");
}

// Records below kGraphicCharacters are drawn 8 wide with their two edge pixels in the top row. The
// star frames after them are drawn 7 wide.
std::string fullGraphicSource() {
    std::string text;
    for (int record = 0; record < kGraphicRecords; ++record) {
        text += record < kGraphicCharacters ? block(record, 8, "#......#", "........") : block(record, 7, "...#...", "..#.#..");
    }
    return text;
}

// 365 bytes is 4 + 45 × 8 = 364, plus one more byte, so offset 364 exists. Record n has its width
// at 4 + 8n and its rows at 5 + 8n to 11 + 8n. "...#..." gives 0x10 and "..#.#.." gives 0x20|0x08
// = 0x28.
TEST(GraphicSetFile, LaysOutMarkerCharactersFramesAndTheByteTheStarReadsLast) {
    GlyphSheet sheet(44);
    ASSERT_FALSE(sheet.addSource(fullGraphicSource(), "g.txt"));
    const Encoded encoded = encodeGraphicSet(sheet);
    ASSERT_TRUE(std::holds_alternative<Bytes>(encoded)) << problem(encoded);
    const Bytes& bytes = std::get<Bytes>(encoded);
    ASSERT_EQ(bytes.size(), 365U);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(bytes[i], 0xFF);
    }
    for (std::size_t g = 0; g < 32; ++g) {
        EXPECT_EQ(bytes[4 + 8 * g], 8) << g;
        EXPECT_EQ(bytes[5 + 8 * g], 0x81) << g;
        EXPECT_EQ(bytes[11 + 8 * g], 0x00) << g;
    }
    for (std::size_t n = 32; n <= 44; ++n) {
        EXPECT_EQ(bytes[4 + 8 * n], 7) << n;
        EXPECT_EQ(bytes[5 + 8 * n], 0x10) << n;
        EXPECT_EQ(bytes[11 + 8 * n], 0x28) << n;
    }
}

// Only record 0 is drawn. The encoder names the first missing record and gives no file or line for
// it.
TEST(GraphicSetFile, RefusesAMissingRecord) {
    GlyphSheet sheet(44);
    ASSERT_FALSE(sheet.addSource(block(0, 8, "########", "........"), "g.txt"));
    EXPECT_EQ(problem(encodeGraphicSet(sheet)), "record 1 is not drawn");
}

struct WrongWidth {
    int record;
    int width;
    const char* message;
};

// Printed in the test list instead of the raw bytes of the case.
void PrintTo(const WrongWidth& c, std::ostream* out) { *out << "record " << c.record << ", width " << c.width; }


class GraphicSetWidth : public testing::TestWithParam<WrongWidth> {};

// Rows of '#' and '.' at the chosen width always parse, so only the encoder's width check can
// fail.
TEST_P(GraphicSetWidth, IsRefusedWithTheBlocksLine) {
    const WrongWidth& wrong = GetParam();
    std::string text;
    for (int record = 0; record < kGraphicRecords; ++record) {
        const int width = record == wrong.record ? wrong.width : (record < kGraphicCharacters ? 8 : 7);
        text += block(record, width, std::string(static_cast<std::size_t>(width), '#'),
                      std::string(static_cast<std::size_t>(width), '.'));
    }
    GlyphSheet sheet(44);
    ASSERT_FALSE(sheet.addSource(text, "g.txt"));
    EXPECT_EQ(problem(encodeGraphicSet(sheet)), wrong.message);
}

INSTANTIATE_TEST_SUITE_P(Records, GraphicSetWidth,
                         testing::Values(WrongWidth{0, 7, "g.txt:1: graphic character 0 must be 8 wide"},
                                         WrongWidth{31, 5, "g.txt:249: graphic character 31 must be 8 wide"},
                                         WrongWidth{32, 8, "g.txt:257: star frame 32 must be 7 wide"},
                                         WrongWidth{44, 6, "g.txt:353: star frame 44 must be 7 wide"}));

// Each encoder accepts only a sheet built for its own highest code, 255 or 44.
TEST(GlyphFiles, RefuseASheetOfTheWrongSize) {
    EXPECT_EQ(problem(encodeCharacterSet(GlyphSheet(44))), "a character set has codes 0 to 255");
    EXPECT_EQ(problem(encodeGraphicSet(GlyphSheet(255))), "a reference graphic set has records 0 to 44");
}

}  // namespace
