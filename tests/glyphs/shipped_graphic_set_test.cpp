// Checks the reference graphic set the build made, read at the offsets the program and the star read.

#include "tests/support/read_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// A record is a width byte and seven row bytes, with no spare byte.
constexpr std::size_t kRecord = 8;

class ShippedGraphicSet : public testing::Test {
protected:
    void SetUp() override {
        bytes_ = readBytes(LUMIVOX_GRAPHIC_SET_FILE);
        // The star reads offsets 5 + 8n to 12 + 8n up to frame 44.
        ASSERT_GE(bytes_.size(), 365U) << LUMIVOX_GRAPHIC_SET_FILE;
    }

    // Frame 44, for example, has its width at 356 and its rows at 357 to 363.
    std::uint8_t width(std::size_t record) const { return bytes_[4 + kRecord * record]; }

    std::vector<std::uint8_t> rows(std::size_t record) const {
        const auto first = bytes_.begin() + static_cast<std::ptrdiff_t>(5 + kRecord * record);
        return {first, first + 7};
    }

    std::vector<std::uint8_t> bytes_;
};

TEST_F(ShippedGraphicSet, StartsWithFourMarkerBytes) {
    EXPECT_TRUE(std::all_of(bytes_.begin(), bytes_.begin() + 4, [](std::uint8_t b) { return b == 0xFF; }));
}

TEST_F(ShippedGraphicSet, EveryCharacterIsEightWideAndShowsSomething) {
    // Records 0 to 31 are the graphic characters and 32 to 44 are the star frames.
    for (std::size_t g = 0; g < 32; ++g) {
        EXPECT_EQ(width(g), 8) << "character " << g;
        const std::vector<std::uint8_t> r = rows(g);
        EXPECT_TRUE(std::any_of(r.begin(), r.end(), [](std::uint8_t b) { return b != 0; })) << "character " << g;
    }
}

TEST_F(ShippedGraphicSet, EveryStarFrameShowsSomethingInItsSevenLeftColumns) {
    for (std::size_t n = 32; n <= 44; ++n) {
        const std::vector<std::uint8_t> r = rows(n);
        // 0xFE covers the seven left columns, and bit 0 is the eighth column.
        EXPECT_TRUE(std::any_of(r.begin(), r.end(), [](std::uint8_t b) { return (b & 0xFE) != 0; })) << "frame " << n;
        EXPECT_TRUE(std::none_of(r.begin(), r.end(), [](std::uint8_t b) { return (b & 0x01) != 0; }))
            << "frame " << n << " uses the eighth column, which the star never shows";
    }
}

// A frame shown twice in a row would make the animation stall.
TEST_F(ShippedGraphicSet, TheStarChangesAtEveryStepOfItsSequence) {
    // The pass runs through frames 32 to 44, then 37 to 40, then 33 to 35, then back to 32. Each
    // pair of neighbours, including 44 to 37 and 40 to 33, must differ.
    std::vector<std::size_t> pass;
    for (std::size_t n = 32; n <= 44; ++n) {
        pass.push_back(n);
    }
    pass.insert(pass.end(), {37, 38, 39, 40, 33, 34, 35});
    pass.push_back(32);  // the next pass begins
    for (std::size_t i = 1; i < pass.size(); ++i) {
        EXPECT_NE(rows(pass[i - 1]), rows(pass[i])) << "frames " << pass[i - 1] << " and " << pass[i];
    }
}

TEST_F(ShippedGraphicSet, NoTwoCharactersAreTheSame) {
    // This makes 32 × 31 / 2 = 496 pairs.
    for (std::size_t a = 0; a < 32; ++a) {
        for (std::size_t b = a + 1; b < 32; ++b) {
            EXPECT_NE(rows(a), rows(b)) << "characters " << a << " and " << b;
        }
    }
}

}  // namespace
