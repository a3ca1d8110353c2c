/*
 * Tests how GlyphSheet::addSource parses glyph blocks. A block is a "code N width W" header, with
 * N in hex or decimal and further words allowed, followed by seven rows of '#' and '.' with the
 * left column in bit 7. Comment lines starting with ';', blank lines between blocks and carriage
 * returns are skipped. A refused source yields an error with file, line and message, and
 * describe() prints it as "file:line: message". Codes stay in the sheet across calls, so a
 * duplicate is caught even when it comes from another file.
 */
#include "glyph_source.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

namespace {

using lumivox::glyphgen::GlyphSheet;

// The trailing "A" after the width is an extra word that the header accepts.
constexpr const char* kA =
    "code 0x41 width 5 A\n"
    ".###.\n"
    "#...#\n"
    "#...#\n"
    "#####\n"
    "#...#\n"
    "#...#\n"
    "#...#\n";

TEST(GlyphSource, ReadsRowsWithTheLeftColumnInBitSeven) {
    GlyphSheet sheet(255);
    ASSERT_FALSE(sheet.addSource(kA, "a.txt"));
    const auto& glyph = sheet.at(0x41);
    ASSERT_TRUE(glyph);
    EXPECT_EQ(glyph->width, 5);
    // ".###." sets bits 6 to 4, giving 0x70, and "#####" at width 5 gives 0xF8.
    const std::array<std::uint8_t, 7> expected{0x70, 0x88, 0x88, 0xF8, 0x88, 0x88, 0x88};
    EXPECT_EQ(glyph->rows, expected);
    EXPECT_EQ(glyph->line, 1);
    // at() gives something falsy for a code no block drew.
    EXPECT_FALSE(sheet.at(0x42));
}

TEST(GlyphSource, SkipsCommentsBlankLinesAndCarriageReturnsAndTakesDecimalCodes) {
    GlyphSheet sheet(44);
    const std::string text =
        "; a comment\r\n"
        "\r\n"
        "code 7 width 8 bell\r\n"
        "#......#\r\n"
        "........\r\n"
        "........\r\n"
        "........\r\n"
        "........\r\n"
        "........\r\n"
        "#######.   \r\n";
    ASSERT_FALSE(sheet.addSource(text, "g.txt"));
    const auto& glyph = sheet.at(7);
    ASSERT_TRUE(glyph);
    EXPECT_EQ(glyph->line, 3);
    EXPECT_EQ(glyph->rows[0], 0x81);
    EXPECT_EQ(glyph->rows[6], 0xFE);
}

TEST(GlyphSource, EightColumnsUseEveryBit) {
    GlyphSheet sheet(255);
    ASSERT_FALSE(sheet.addSource("code 0x80 width 8\n########\n#.#.#.#.\n.#.#.#.#\n........\n........\n........\n.......#\n",
                                 "w.txt"));
    // "#.#.#.#." gives 0xAA, ".#.#.#.#" gives 0x55 and ".......#" gives 0x01.
    const std::array<std::uint8_t, 7> expected{0xFF, 0xAA, 0x55, 0, 0, 0, 0x01};
    EXPECT_EQ(sheet.at(0x80)->rows, expected);
}

struct BadSource {
    const char* name;
    std::string text;
    int line;
    const char* words;  // a part of the message a reader needs to find the fault
};

// Printed in the test list instead of the raw bytes of the case.
void PrintTo(const BadSource& c, std::ostream* out) { *out << c.name; }


std::string rows(int count, const std::string& row) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += row + "\n";
    }
    return text;
}

class GlyphSourceRefuses : public testing::TestWithParam<BadSource> {};

// rfind(..., 0) == 0 checks that describe() starts with "bad.txt:line: ".
TEST_P(GlyphSourceRefuses, NamesTheLine) {
    const BadSource& bad = GetParam();
    GlyphSheet sheet(255);
    const auto error = sheet.addSource(bad.text, "bad.txt");
    ASSERT_TRUE(error) << bad.name;
    EXPECT_EQ(error->file, "bad.txt");
    EXPECT_EQ(error->line, bad.line) << error->message;
    EXPECT_NE(error->message.find(bad.words), std::string::npos) << error->message;
    EXPECT_EQ(describe(*error).rfind("bad.txt:" + std::to_string(bad.line) + ": ", 0), 0U);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, GlyphSourceRefuses,
    testing::Values(
        BadSource{"wider than eight", "; x\ncode 0x41 width 9\n" + rows(7, "#########"), 2, "9 columns wide"},
        BadSource{"width zero", "code 0x41 width 0\n", 1, "0 columns wide"},
        BadSource{"row shorter than width", "code 0x41 width 5\n" + rows(3, "#...#") + "#..#\n" + rows(3, "#...#"), 5,
                  "row has 4 columns"},
        BadSource{"row longer than width", "code 0x41 width 3\n" + rows(6, "#.#") + "#.#.\n", 8, "row has 4 columns"},
        BadSource{"duplicate code", std::string(kA) + "\n" + kA, 10, "drawn twice; first at bad.txt:1"},
        BadSource{"same code in decimal", std::string(kA) + "code 65 width 1\n" + rows(7, "#"), 9, "drawn twice"},
        BadSource{"too few rows at the end", "\ncode 0x41 width 2\n##\n##\n", 2, "has 2 rows; it needs 7"},
        BadSource{"next header too early", "code 0x41 width 1\n#\n#\ncode 0x42 width 1\n" + rows(7, "#"), 1, "has 2 rows"},
        BadSource{"blank line inside a block", "code 0x41 width 1\n#\n\n" + rows(5, "#"), 1, "has 1 rows"},
        BadSource{"foreign pixel", "code 0x41 width 2\n" + rows(3, "##") + "#x\n" + rows(3, "##"), 5, "'x'"},
        BadSource{"code out of range", "code 256 width 1\n" + rows(7, "#"), 1, "outside 0..255"},
        BadSource{"negative code", "code -1 width 1\n" + rows(7, "#"), 1, "outside 0..255"},
        BadSource{"not a header", "glyph 0x41 width 1\n" + rows(7, "#"), 1, "expected a block header"},
        BadSource{"stray row", "#...#\n", 1, "expected a block header"},
        BadSource{"bad number", "code 0x4G width 1\n" + rows(7, "#"), 1, "expected a block header"}),
    [](const testing::TestParamInfo<BadSource>& info) {
        // Test names may not contain spaces, so they become underscores.
        std::string name = info.param.name;
        for (char& c : name) {
            if (c == ' ') {
                c = '_';
            }
        }
        return name;
    });

TEST(GlyphSource, DuplicateAcrossFilesNamesBothPlaces) {
    GlyphSheet sheet(255);
    ASSERT_FALSE(sheet.addSource(kA, "first.txt"));
    const auto error = sheet.addSource(std::string("\n\n") + kA, "second.txt");
    ASSERT_TRUE(error);
    EXPECT_EQ(describe(*error), "second.txt:3: code 0x41 is drawn twice; first at first.txt:1");
}

}  // namespace
