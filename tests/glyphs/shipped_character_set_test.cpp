// Checks the character set the build made, read at the positions the program reads.

#include "tests/support/read_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace {

// A record is a width byte, seven row bytes and one spare byte, and records follow 4 leading
// bytes.
constexpr std::size_t kRecord = 9;
constexpr std::size_t kHeader = 4;

struct Glyph {
    int width = 0;
    std::array<std::uint8_t, 7> rows{};
    std::uint8_t spare = 0;

    bool operator==(const Glyph&) const = default;
    // Ordering looks at width and rows only, so a map keyed by Glyph groups shapes regardless of
    // the spare byte. operator== also compares the spare byte.
    bool operator<(const Glyph& other) const {
        return std::tie(width, rows) < std::tie(other.width, other.rows);
    }
    // Column 0 is bit 7. Column 3, for example, tests 0x80 >> 3 = 0x10.
    bool lit(int column, int row) const { return (rows[static_cast<std::size_t>(row)] & (0x80U >> column)) != 0; }
};

class ShippedCharacterSet : public testing::Test {
protected:
    void SetUp() override {
        bytes_ = readBytes(LUMIVOX_CHARSET_FILE);
        // 4 + 256 × 9 = 2308 bytes. A failed ASSERT in SetUp stops the test before glyph() indexes
        // into bytes_.
        ASSERT_EQ(bytes_.size(), kHeader + 256 * kRecord) << LUMIVOX_CHARSET_FILE;
    }

    // 1-based position 9c + 5 holds the width, so the record starts at 0-based 9c + 4.
    Glyph glyph(int code) const {
        // For code 0x41 the record starts at 4 + 585 = 589.
        const std::size_t at = kHeader + kRecord * static_cast<std::size_t>(code);
        Glyph g;
        g.width = bytes_[at];
        std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(at + 1), 7, g.rows.begin());
        g.spare = bytes_[at + 8];
        return g;
    }

    std::vector<std::uint8_t> bytes_;
};

// The codes that stand for a character: ASCII with the display's German letters, and Windows-1252.
std::vector<int> printableCodes() {
    // Leaving these five codes out of 0x20 to 0xFF keeps 219 codes.
    const std::set<int> unassigned{0x81, 0x8D, 0x8F, 0x90, 0x9D};
    std::vector<int> codes;
    for (int code = 0x20; code <= 0xFF; ++code) {
        if (!unassigned.contains(code)) {
            codes.push_back(code);
        }
    }
    return codes;
}

// Only the row bytes are checked. The width may be non-zero, as for a space.
bool blank(const Glyph& g) {
    return std::all_of(g.rows.begin(), g.rows.end(), [](std::uint8_t row) { return row == 0; });
}

TEST_F(ShippedCharacterSet, ControlCodesHaveWidthZero) {
    for (int code = 0; code < 0x20; ++code) {
        // Glyph{} means width 0 and every row byte and the spare byte zero.
        EXPECT_EQ(glyph(code), Glyph{}) << "code " << code;
    }
}

TEST_F(ShippedCharacterSet, EveryPrintableCodeHasAWidthOfOneToEight) {
    for (const int code : printableCodes()) {
        EXPECT_GE(glyph(code).width, 1) << "code " << code;
        EXPECT_LE(glyph(code).width, 8) << "code " << code;
    }
}

TEST_F(ShippedCharacterSet, NoPixelLiesBeyondTheWidthAndTheSpareByteIsZero) {
    for (int code = 0; code < 256; ++code) {
        const Glyph g = glyph(code);
        // These are the columns right of the width. Width 5 gives 0x07, width 8 gives 0, and width
        // 0 gives 0xFF, so every pixel of a width-0 code must be dark. min keeps the shift at 8 or
        // less for any byte value.
        const auto outside = static_cast<std::uint8_t>(0xFFU >> std::min(g.width, 8));
        for (int row = 0; row < 7; ++row) {
            EXPECT_EQ(g.rows[static_cast<std::size_t>(row)] & outside, 0) << "code " << code << " row " << row;
        }
        EXPECT_EQ(g.spare, 0) << "code " << code;
    }
}

// The program adds the gap after each glyph; an empty edge column would make uneven spacing.
TEST_F(ShippedCharacterSet, VisibleGlyphsHaveLitPixelsInTheirFirstAndLastColumn) {
    // The two space codes must be wholly blank. Every other printable code needs a lit pixel in
    // column 0 and in column width - 1, which is the same column when the width is 1.
    const std::set<int> spaces{0x20, 0xA0};
    for (const int code : printableCodes()) {
        const Glyph g = glyph(code);
        if (spaces.contains(code)) {
            EXPECT_TRUE(blank(g)) << "code " << code;
            continue;
        }
        for (const int column : {0, g.width - 1}) {
            bool any = false;
            for (int row = 0; row < 7; ++row) {
                any = any || g.lit(column, row);
            }
            EXPECT_TRUE(any) << "code " << code << " column " << column << " is empty";
        }
    }
}

TEST_F(ShippedCharacterSet, GermanLettersLookTheSameAtTheDisplayByteAndTheWindowsCode) {
    // Each pair must match in width, rows and spare byte.
    const std::array<std::pair<int, int>, 9> pairs{{{0x5B, 0xC4}, {0x5C, 0xD6}, {0x5D, 0xDC}, {0x7B, 0xE4}, {0x7C, 0xF6},
                                                    {0x7D, 0xFC}, {0x7E, 0xDF}, {0x7F, 0xA7}, {0x89, 0x80}}};
    for (const auto& [display, windows] : pairs) {
        EXPECT_EQ(glyph(display), glyph(windows)) << "display byte " << display << " and Windows code " << windows;
    }
}

// Catches a block pasted under a second code and left unchanged.
TEST_F(ShippedCharacterSet, OnlyTheKnownTwinsShareAShape) {
    // Codes are grouped by shape, and a group of two or more must equal one of these sets exactly.
    // A third code joining a known pair therefore also fails.
    const std::set<std::set<int>> twins{{0x20, 0xA0}, {0x2D, 0xAD}, {0x5B, 0xC4}, {0x5C, 0xD6}, {0x5D, 0xDC},
                                        {0x7B, 0xE4}, {0x7C, 0xF6}, {0x7D, 0xFC}, {0x7E, 0xDF}, {0x7F, 0xA7},
                                        {0x89, 0x80}};
    std::map<Glyph, std::set<int>> byShape;
    for (const int code : printableCodes()) {
        byShape[glyph(code)].insert(code);
    }
    for (const auto& [shape, codes] : byShape) {
        if (codes.size() > 1) {
            EXPECT_TRUE(twins.contains(codes)) << "codes " << testing::PrintToString(codes) << " look alike";
        }
    }
}

// Times and prices change digit by digit; equal widths keep the rest of the line still.
TEST_F(ShippedCharacterSet, DigitsShareOneWidth) {
    // '1' to '9' are each compared against '0'.
    for (int code = '1'; code <= '9'; ++code) {
        EXPECT_EQ(glyph(code).width, glyph('0').width) << static_cast<char>(code);
    }
}

TEST_F(ShippedCharacterSet, NarrowAndWideLettersDiffer) {
    EXPECT_LT(glyph('i').width, glyph('n').width);
    EXPECT_LT(glyph('l').width, glyph('n').width);
    EXPECT_GT(glyph('m').width, glyph('n').width);
    EXPECT_GT(glyph('W').width, glyph('N').width);
    EXPECT_GT(glyph('M').width, glyph('N').width);
}

}  // namespace
