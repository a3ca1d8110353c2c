/*
 * Checks how a timer table is packed into the parameter block and read back from it.
 * buildParameterBlock writes one seven-byte row per timer, then the switch byte, the AL row and
 * the column count, then zeros. columnCountBlock holds nothing but the count. alte_werte decodes a
 * block into an existing table. Some parts of that table change only when the block names a valid
 * value, which the AL tests rely on.
 */
#include "timers/parameter_block.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "link/wire.h"
#include "timers/bcd_fields.h"
#include "timers/weekday_choices.h"

namespace lumivox {
namespace {

using namespace parameter_block;

// Copies the rowSize bytes of row r, starting at rowOffset(r).
std::vector<std::uint8_t> rowBytes(const ParameterBlock& block, int r) {
  return {block.begin() + static_cast<std::ptrdiff_t>(rowOffset(r)),
          block.begin() + static_cast<std::ptrdiff_t>(rowOffset(r) + rowSize)};
}

// Builds an entry in the field order used by the tables below: active, weekday, month, day, hour,
// minute, text memory.
TimerEntry entry(bool active, std::string weekday, std::string month, std::string day, std::string hour,
                 std::string minute, std::string textMemory) {
  return {active,          std::move(weekday), std::move(month),     std::move(day),
          std::move(hour), std::move(minute),  std::move(textMemory)};
}

// Distinct rows in every field, with wildcards, both states, the special text memories and an AL mark.
TimerTable sampleTable() {
  TimerTable table;
  table.blockOn = true;
  table.row(1) = entry(true, "tägl.", "xx", "xx", "06", "00", "01");
  table.row(5) = entry(true, "Mo.-Fr.", "xx", "xx", "07", "30", "12");
  table.row(9) = entry(false, "Sa./So.", "12", "24", "18", "x5", "61");
  table.row(12) = entry(true, "So.", "02", "29", "xx", "4x", "62");
  table.row(17) = entry(false, "Mi.", "11", "30", "23", "xx", "50");
  table.row(32) = entry(true, "Fr.", "01", "01", "00", "59", "00");
  // The AL mark is on row 12, which also holds a minute wildcard and text memory 62.
  table.alRow = 12;
  return table;
}

TEST(BuildParameterBlock, WorkdayRowWithWildcards) {
  TimerTable table;
  table.row(5) = entry(true, "Mo.-Fr.", "xx", "xx", "07", "30", "12");
  // Traced: byte 0 is the row number 5 with bit 7 clear, because the row is active. 9 is Mo.-Fr.,
  // each "xx" becomes 255, hour "07" becomes 7, minute "30" is packed as 0x30 = 48, and text
  // memory "12" as 0x12 = 18.
  EXPECT_EQ(rowBytes(buildParameterBlock(table, 80), 5), (std::vector<std::uint8_t>{5, 9, 255, 255, 7, 48, 18}));
}

TEST(BuildParameterBlock, ClearedPassiveRow) {
  TimerTable table;
  table.row(20) = entry(false, "tägl.", "00", "00", "00", "00", "00");
  // 160 = 128 for the passive bit + 0x20 for row 20. "tägl." is stored as 255.
  EXPECT_EQ(rowBytes(buildParameterBlock(table, 80), 20), (std::vector<std::uint8_t>{160, 255, 0, 0, 0, 0, 0}));
}

TEST(BuildParameterBlock, RowNumberAndPassiveBit) {
  TimerTable table;
  table.row(3).active = true;
  const ParameterBlock block = buildParameterBlock(table, 80);
  EXPECT_EQ(block[rowOffset(3)], 3);
  // Rows left at their defaults are passive: 128 + 0x12 = 146 for row 12.
  EXPECT_EQ(block[rowOffset(12)], 146);
  EXPECT_EQ(block[rowOffset(32)], 128 + 0x32);
}

TEST(BuildParameterBlock, EveryWeekdayChoiceAndAnUnchosenOne) {
  // "tägl.", an empty weekday and unknown text all encode as 255, so 255 cannot tell them apart.
  const std::pair<const char*, std::uint8_t> cases[] = {{"tägl.", 255}, {"Mo.", 1},     {"Di.", 2}, {"Mi.", 3},
                                                        {"Do.", 4},     {"Fr.", 5},     {"Sa.", 6}, {"So.", 7},
                                                        {"Sa./So.", 8}, {"Mo.-Fr.", 9}, {"", 255},  {"Montag", 255}};
  for (const auto& [text, code] : cases) {
    SCOPED_TRACE(text);
    TimerTable table;
    table.row(7).weekday = text;
    EXPECT_EQ(buildParameterBlock(table, 80)[rowOffset(7) + 1], code);
  }
}

TEST(BuildParameterBlock, SwitchAlColumnsAndZeroTail) {
  const ParameterBlock block = buildParameterBlock(sampleTable(), 95);
  // The AL row and the column count are stored as plain binary (12 stays 12, not 0x12), unlike the
  // row fields.
  EXPECT_EQ(block[switchOffset], 255);
  EXPECT_EQ(block[alOffset], 12);
  EXPECT_EQ(block[columnCountOffset], 95);
  for (std::size_t i = columnCountOffset + 1; i < block.size(); ++i) EXPECT_EQ(block[i], 0) << "offset " << i;

  // An empty table writes 0 for the switch and 255 for "no AL mark".
  const ParameterBlock cleared = buildParameterBlock(TimerTable{}, 80);
  EXPECT_EQ(cleared[switchOffset], 0);
  EXPECT_EQ(cleared[alOffset], 255);
}

TEST(ColumnCountBlock, OnlyTheColumnCountAndItsHeader) {
  const ParameterBlock block = columnCountBlock(80);
  // Unlike buildParameterBlock on an empty table, this block has no row numbers and no 255 AL
  // byte: every byte is zero except the count.
  for (std::size_t i = 0; i < block.size(); ++i) EXPECT_EQ(block[i], i == columnCountOffset ? 80 : 0) << i;

  const Bytes data(block.begin(), block.end());
  // The exact header bytes and their header sum pin down the transfer format for this block.
  const Bytes header = transferHeader(dataSum(data), static_cast<std::uint32_t>(data.size()), ParameterBlockAddress);
  EXPECT_EQ(header, (Bytes{0, 0, 80, 0, 1, 0, 0, 0, 188, 0, 4, 0, 12}));
  EXPECT_EQ(headerSum(header), 29);
}

TEST(AlteWerte, ColumnCountBlockReadsSwitchedOffWithoutMarkAndAllPassive) {
  TimerTable table;
  // All zeros decode as switched off, with no AL row (0 names no row) and weekday code 0, which is
  // no choice. So every row comes out empty and passive.
  alte_werte(columnCountBlock(80), table);
  EXPECT_FALSE(table.blockOn);
  EXPECT_FALSE(table.alRow.has_value());
  for (const auto& row : table.rows) {
    EXPECT_FALSE(row.active);
    EXPECT_EQ(row.weekday, "");
    EXPECT_EQ(row.month, "00");
    EXPECT_EQ(row.minute, "00");
    EXPECT_EQ(row.textMemory, "00");
  }
}

TEST(AlteWerte, BlockOfATableReadsBackAsThatTable) {
  const TimerTable table = sampleTable();
  TimerTable read;
  alte_werte(buildParameterBlock(table, 80), read);
  // The round trip keeps every field, including the passive rows and the AL mark.
  EXPECT_EQ(read, table);
}

TEST(AlteWerte, WorkdayRowFromItsBytes) {
  ParameterBlock block = buildParameterBlock(TimerTable{}, 80);
  const std::uint8_t row[] = {5, 9, 255, 255, 7, 48, 18};
  std::copy(std::begin(row), std::end(row), block.begin() + static_cast<std::ptrdiff_t>(rowOffset(5)));
  TimerTable table;
  alte_werte(block, table);
  EXPECT_EQ(table.row(5), entry(true, "Mo.-Fr.", "xx", "xx", "07", "30", "12"));
}

TEST(AlteWerte, OnlyBitSevenOfTheFirstRowByteCounts) {
  ParameterBlock block = buildParameterBlock(sampleTable(), 80);
  // 0x7F has bit 7 clear, so the row reads active even though its row-number bits are wrong.
  block[rowOffset(1)] = 0x7F;  // wrong row number, active
  block[rowOffset(5)] = 0x80;  // row number 0, passive
  TimerTable table;
  alte_werte(block, table);
  EXPECT_TRUE(table.row(1).active);
  EXPECT_FALSE(table.row(5).active);
  EXPECT_EQ(table.row(5).weekday, "Mo.-Fr.");
}

TEST(AlteWerte, WeekdayThatIsNoCodeReadsEmptyAndPassive) {
  // Codes outside the weekday table read as an empty weekday and force the row passive, while the
  // other fields are still decoded.
  for (const std::uint8_t code : {0, 10, 128, 254}) {
    SCOPED_TRACE(static_cast<int>(code));
    ParameterBlock block = buildParameterBlock(sampleTable(), 80);
    block[rowOffset(5) + 1] = code;
    TimerTable table;
    alte_werte(block, table);
    EXPECT_EQ(table.row(5).weekday, "");
    EXPECT_FALSE(table.row(5).active) << "an active row needs a chosen weekday";
    EXPECT_EQ(table.row(5).hour, "07");
  }
}

TEST(AlteWerte, AlByteOutsideTheRowsLeavesTheMarks) {
  // An AL byte outside 1 to 32 keeps whatever mark the table already had: none stays none, and row
  // 4 stays row 4.
  for (const std::uint8_t al : {0, 33, 100, 255}) {
    SCOPED_TRACE(static_cast<int>(al));
    ParameterBlock block = buildParameterBlock(sampleTable(), 80);
    block[alOffset] = al;
    TimerTable fresh;
    alte_werte(block, fresh);
    EXPECT_FALSE(fresh.alRow.has_value());

    TimerTable marked;
    marked.alRow = 4;
    alte_werte(block, marked);
    EXPECT_EQ(marked.alRow, 4);
  }
}

TEST(AlteWerte, AlByteNamingARowMovesTheMark) {
  // An AL byte from 1 to 32 replaces an existing mark, at both ends of the range and in the
  // middle.
  for (const int al : {1, 17, 32}) {
    ParameterBlock block = buildParameterBlock(TimerTable{}, 80);
    block[alOffset] = static_cast<std::uint8_t>(al);
    TimerTable table;
    table.alRow = 4;
    alte_werte(block, table);
    EXPECT_EQ(table.alRow, al);
  }
}

TEST(AlteWerte, AnySwitchByteOtherThanZeroIsOn) {
  // The same table is reused across calls, so each call must overwrite blockOn rather than only
  // set it.
  ParameterBlock block{};
  TimerTable table;
  for (const std::uint8_t value : {1, 128, 255}) {
    block[switchOffset] = value;
    alte_werte(block, table);
    EXPECT_TRUE(table.blockOn) << static_cast<int>(value);
  }
  block[switchOffset] = 0;
  alte_werte(block, table);
  EXPECT_FALSE(table.blockOn);
}

TEST(AlteWerte, BlocksOfEveryByteValue) {
  // Whatever a sign sends, every byte value lands where it belongs.
  for (int value = 0; value < 256; ++value) {
    SCOPED_TRACE(value);
    ParameterBlock block;
    block.fill(static_cast<std::uint8_t>(value));
    TimerTable table;
    alte_werte(block, table);
    // The expected field texts come from the same byte decoders, so this checks that each byte
    // reaches its field, not what the decoders return.
    const std::string weekday(weekdayTextOf(static_cast<std::uint8_t>(value)));
    EXPECT_EQ(table.blockOn, value != 0);
    EXPECT_EQ(table.alRow, value >= 1 && value <= 32 ? std::optional<int>(value) : std::nullopt);
    for (const auto& row : table.rows) {
      EXPECT_EQ(row.weekday, weekday);
      // Active needs bit 7 clear (value below 128) and a weekday the code table knows.
      EXPECT_EQ(row.active, value < 128 && !weekday.empty());
      EXPECT_EQ(row.month, calendarFieldText(static_cast<std::uint8_t>(value)));
      EXPECT_EQ(row.minute, minuteText(static_cast<std::uint8_t>(value)));
      EXPECT_EQ(row.textMemory, textMemoryText(static_cast<std::uint8_t>(value)));
    }
  }
}

}  // namespace
}  // namespace lumivox
