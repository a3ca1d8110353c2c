/*
 * Pins the text and byte forms of timer fields. fieldBcd packs the first and last characters as
 * two decimal nibbles, with a non-digit counting as 0. Calendar fields use "xx" for 255. Minute
 * fields allow a lowercase x in either nibble, standing for 15. Text memory numbers ignore bit 7,
 * and bcd packs a row number.
 */
#include "timers/bcd_fields.h"

#include <gtest/gtest.h>

#include <string>

namespace lumivox {
namespace {

struct FieldCase {
  std::string text;
  std::uint8_t byte;
};

TEST(FieldBcd, FirstAndLastCharacterAsPackedDigits) {
  // One character is both first and last, so "5" gives 0x55. "123" uses only 1 and 3, and "x5"
  // gives 0x05.
  const FieldCase cases[] = {{"00", 0},   {"07", 7}, {"12", 0x12}, {"31", 0x31}, {"99", 0x99},  {"", 0},
                             {"5", 0x55}, {"x5", 5}, {"3x", 0x30}, {"a9", 9},    {"123", 0x13}, {"tägl.", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(fieldBcd(c.text), c.byte);
  }
}

TEST(CalendarField, WildcardAndDigitsBothWays) {
  const FieldCase cases[] = {{"xx", 255}, {"00", 0}, {"01", 1}, {"09", 9}, {"12", 0x12}, {"23", 0x23}, {"31", 0x31}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(calendarFieldByte(c.text), c.byte);
    EXPECT_EQ(calendarFieldText(c.byte), c.text);
  }
}

TEST(CalendarField, OnlyTheWholeWildcardIsWild) {
  EXPECT_EQ(calendarFieldByte("x1"), 1);
  EXPECT_EQ(calendarFieldByte("1x"), 0x10);
  // Only the exact "xx" is the wildcard; in "X X" both end characters count as 0.
  EXPECT_EQ(calendarFieldByte("X X"), 0);
}

TEST(CalendarField, BytesThatAreNoBcdShowTheirHalvesAsNumbers) {
  // Halves above 9 are written in decimal: 0xAB gives "10" followed by "11".
  EXPECT_EQ(calendarFieldText(0xAB), "1011");
  EXPECT_EQ(calendarFieldText(0xF0), "150");
  EXPECT_EQ(calendarFieldText(0x1F), "115");
}

TEST(Minute, WildcardDigitsBothWays) {
  // An x nibble is 15: "x0" is 0xF0 = 240 and "5x" is 0x5F = 95.
  const FieldCase cases[] = {{"00", 0},   {"07", 7},  {"30", 0x30}, {"59", 0x59}, {"x0", 240}, {"x5", 245},
                             {"x9", 249}, {"5x", 95}, {"3x", 63},   {"0x", 15},   {"xx", 255}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(minuteByte(c.text), c.byte);
    EXPECT_EQ(minuteText(c.byte), c.text);
  }
}

TEST(Minute, UpperCaseXIsNoWildcard) { EXPECT_EQ(minuteByte("X5"), 5); }

TEST(Minute, OddBytesReadWithoutLoss) {
  // 0xFC is the x nibble followed by 12 written in decimal.
  EXPECT_EQ(minuteText(0xFC), "x12");
  EXPECT_EQ(minuteText(0xEF), "14x");
  EXPECT_EQ(minuteText(0xA3), "103");
}

TEST(TextMemory, DigitsBothWaysAndBitSevenIgnored) {
  const FieldCase cases[] = {{"00", 0}, {"05", 5}, {"50", 80}, {"61", 0x61}, {"62", 0x62}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(textMemoryByte(c.text), c.byte);
    EXPECT_EQ(textMemoryText(c.byte), c.text);
  }
  // 0x85 with bit 7 cleared is 0x05, so it reads as "05".
  EXPECT_EQ(textMemoryText(0x85), "05");
  EXPECT_EQ(textMemoryText(0xD0), "50");
}

TEST(Bcd, RowNumbers) {
  EXPECT_EQ(bcd(1), 1);
  EXPECT_EQ(bcd(12), 0x12);
  EXPECT_EQ(bcd(20), 0x20);
  EXPECT_EQ(bcd(32), 0x32);
}

}  // namespace
}  // namespace lumivox
