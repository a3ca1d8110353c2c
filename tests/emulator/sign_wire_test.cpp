/*
 * Checks the signwire helpers on fixed byte strings. These cover decoding a 14-byte transfer
 * header and its sum byte, the 24-bit data sum, XOR and byte sums, and whether a header's range
 * fits the memory. They also cover decoding a 14-byte date and time, whose bad cases each break
 * one rule.
 */
#include "emulator/sign_wire.h"

#include <gtest/gtest.h>

#include <ostream>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace lumivox::signwire {
namespace {

using Header = std::array<std::uint8_t, headerWithSumBytes>;
using DateTime = std::array<std::uint8_t, dateTimeWithSumBytes>;

TEST(SignWire, ColumnCountHeaderDecodesToItsFields) {
  // The sum byte 29 is 285 mod 256, 285 being the sum of the 13 bytes before it.
  const Header bytes{0, 0, 80, 0, 1, 0, 0, 0, 188, 0, 4, 0, 12, 29};
  const TransferHeader header = decodeHeader(bytes);
  EXPECT_EQ(header.dataSum, 80u);
  EXPECT_EQ(header.lengthBytes, 256u);
  // 0xBC00 is 0xA000 + 7168, the parameter block in a memory that starts at 0xA000.
  EXPECT_EQ(header.address, 0xBC00u);
  EXPECT_TRUE(header.sumMatches);
}

TEST(SignWire, HeaderWithAWrongSumByteIsMarked) {
  const Header bytes{0, 0, 80, 0, 1, 0, 0, 0, 188, 0, 4, 0, 12, 30};
  EXPECT_FALSE(decodeHeader(bytes).sumMatches);
}

TEST(SignWire, TextAreaOfAll255SumsTo26_229_0) {
  const std::vector<std::uint8_t> data(6912, 255);
  // 6912 × 255 = 1,762,560 = 26 × 65536 + 229 × 256 + 0.
  EXPECT_EQ(dataSum24(data), (26u << 16) | (229u << 8) | 0u);
}

TEST(SignWire, DataSumKeeps24Bits) {
  const std::vector<std::uint8_t> data(65794, 255);  // 16,777,470 = 2^24 + 254
  EXPECT_EQ(dataSum24(data), 254u);
}

TEST(SignWire, XorAndByteSum) {
  const std::vector<std::uint8_t> data{0x0F, 0xF0, 0x33, 200, 100};
  EXPECT_EQ(xorOf(data), 0x0F ^ 0xF0 ^ 0x33 ^ 200 ^ 100);
  EXPECT_EQ(byteSum(data), static_cast<std::uint8_t>(0x0F + 0xF0 + 0x33 + 200 + 100));
}

struct FitCase {
  std::uint32_t address;
  std::uint32_t lengthBytes;
  bool fits;
};

// Printed in the test list instead of the raw bytes of the case.
void PrintTo(const FitCase& c, std::ostream* out) { *out << c.lengthBytes << " bytes at " << c.address; }


class HeaderFit : public testing::TestWithParam<FitCase> {};

TEST_P(HeaderFit, OnlyWholeBlocksInsideTheMemoryFit) {
  const TransferHeader header{0, GetParam().lengthBytes, GetParam().address, true};
  // Per the cases, a header fits when its length is a non-zero multiple of 256 and its range lies
  // within 0xA000 to 0xA000 + 7424 = 0xBD00.
  EXPECT_EQ(headerFitsMemory(header, 7424), GetParam().fits);
}

// 0xBD00 starts at the end and 0xBC00 with 512 runs past it. 0x9F00 is below the start. 0 and 100
// are not whole blocks. 0xFFFFFF00 + 256 wraps to 0 in 32 bits, which must still be refused.
INSTANTIATE_TEST_SUITE_P(Cases, HeaderFit,
                         testing::Values(FitCase{0xA000, 6912, true}, FitCase{0xBB00, 256, true},
                                         FitCase{0xBC00, 256, true}, FitCase{0xA000, 7424, true},
                                         FitCase{0xBD00, 256, false}, FitCase{0xBC00, 512, false},
                                         FitCase{0x9F00, 256, false}, FitCase{0xA000, 0, false},
                                         FitCase{0xA000, 100, false}, FitCase{0xFFFFFF00, 256, false}));

TEST(SignWire, DateTimeOfTuesday16October2007) {
  // Two decimal digit bytes each for year, month, day, hour, minute and second, then the weekday,
  // then the plain sum of those 13 bytes, here 36.
  const DateTime bytes{0, 7, 1, 0, 1, 6, 1, 4, 0, 5, 0, 9, 2, 36};
  const auto time = decodeDateTime(bytes);
  ASSERT_TRUE(time.has_value());
  EXPECT_EQ(time->year, 2007);
  EXPECT_EQ(time->month, 10);
  EXPECT_EQ(time->day, 16);
  EXPECT_EQ(time->hour, 14);
  EXPECT_EQ(time->minute, 5);
  EXPECT_EQ(time->second, 9);
  EXPECT_EQ(time->weekday, 2);
}

class BadDateTime : public testing::TestWithParam<DateTime> {};

TEST_P(BadDateTime, IsRejected) { EXPECT_FALSE(decodeDateTime(GetParam()).has_value()); }

// Apart from the first, every case carries a correct sum byte, so only the named field can cause
// the rejection.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadDateTime,
    testing::Values(DateTime{0, 7, 1, 0, 1, 6, 1, 4, 0, 5, 0, 9, 2, 37},    // wrong sum
                    DateTime{0, 7, 1, 3, 1, 6, 1, 4, 0, 5, 0, 9, 2, 39},    // month 13
                    DateTime{0, 7, 0, 2, 3, 0, 1, 4, 0, 5, 0, 9, 2, 33},    // 30 February
                    DateTime{0, 7, 1, 0, 1, 6, 2, 4, 0, 0, 0, 0, 2, 23},    // hour 24
                    DateTime{0, 7, 1, 0, 1, 6, 1, 4, 6, 0, 0, 0, 2, 28},    // minute 60
                    DateTime{0, 7, 1, 0, 1, 6, 1, 4, 0, 5, 0, 9, 0, 34},    // weekday 0
                    DateTime{0, 7, 1, 0, 1, 6, 1, 4, 0, 5, 0, 9, 8, 42},    // weekday 8
                    DateTime{0, 7, 1, 0, 1, 6, 1, 4, 0, 5, 0, 12, 2, 39}));  // digit above 9

}  // namespace
}  // namespace lumivox::signwire
