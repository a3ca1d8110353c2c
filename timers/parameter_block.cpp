/*
 * Converts between a TimerTable and the display's parameter block. buildParameterBlock lays out
 * the switch, 32 rows of seven bytes, the AL byte and the column count, and alte_werte reads the
 * same layout back. putRow and rowOf handle one row each, using the BCD field helpers for every
 * byte.
 */
#include "timers/parameter_block.h"

#include "timers/bcd_fields.h"
#include "timers/weekday_choices.h"

namespace lumivox {

using namespace parameter_block;

namespace {

// Written for a row whose weekday text matches no code, so byte 1 always holds a weekday code.
constexpr std::uint8_t anyWeekday = static_cast<std::uint8_t>(WeekdayCode::Daily);

void putRow(const TimerEntry& entry, int r, std::span<std::uint8_t, rowSize> row) {
  // Byte 0 is the row number in BCD, plus 128 when the row is passive.
  row[0] = static_cast<std::uint8_t>(bcd(r) + (entry.active ? 0 : passiveBit));
  const auto code = weekdayCodeOf(entry.weekday);
  row[1] = code ? static_cast<std::uint8_t>(*code) : anyWeekday;
  row[2] = calendarFieldByte(entry.month);
  row[3] = calendarFieldByte(entry.day);
  row[4] = calendarFieldByte(entry.hour);
  row[5] = minuteByte(entry.minute);
  row[6] = textMemoryByte(entry.textMemory);
}

TimerEntry rowOf(std::span<const std::uint8_t, rowSize> row) {
  TimerEntry entry;
  entry.weekday = std::string(weekdayTextOf(row[1]));
  entry.month = calendarFieldText(row[2]);
  entry.day = calendarFieldText(row[3]);
  entry.hour = calendarFieldText(row[4]);
  entry.minute = minuteText(row[5]);
  entry.textMemory = textMemoryText(row[6]);
  // The row number in byte 0 is not checked. A row is active only when its passive bit is clear
  // and its weekday byte decoded to a choice.
  entry.active = (row[0] & passiveBit) == 0 && !entry.weekday.empty();
  return entry;
}

}  // namespace

ParameterBlock buildParameterBlock(const TimerTable& table, std::uint8_t columnCount) {
  ParameterBlock block{};
  block[switchOffset] = table.blockOn ? switchOn : 0;
  for (int r = 1; r <= timerCount; ++r)
    putRow(table.row(r), r, std::span(block).subspan(rowOffset(r)).first<rowSize>());
  block[alOffset] = table.alRow ? static_cast<std::uint8_t>(*table.alRow) : noAlRow;
  block[columnCountOffset] = columnCount;
  return block;
}

ParameterBlock columnCountBlock(std::uint8_t columnCount) {
  ParameterBlock block{};
  block[columnCountOffset] = columnCount;
  return block;
}

void alte_werte(std::span<const std::uint8_t, MemoryImage::parameterBlockSize> block, TimerTable& table) {
  table.blockOn = block[switchOffset] != 0;
  for (int r = 1; r <= timerCount; ++r) table.row(r) = rowOf(block.subspan(rowOffset(r)).first<rowSize>());
  const int al = block[alOffset];
  if (al >= 1 && al <= timerCount) table.setAl(al, true);
}

}  // namespace lumivox
