// Timer table files: parsed over a table from bytes and opened from disk.
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz/fuzz_input.h"
#include "timers/timer_file.h"
#include "timers/weekday_choices.h"

using namespace lumivox;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> file(data, size);
  // A table that is not the cleared one, so "left as it was" can be told from "cleared".
  TimerTable before;
  before.blockOn = true;
  before.setAl(5, true);
  before.row(3).active = true;
  before.row(3).weekday = "Mo.";
  before.row(3).hour = "12";

  TimerTable table = before;
  const auto message = parseTimerTableFile(file, "Timer.tmr", table);
  if (message) fuzz::require(table == before);

  TimerTable opened = before;
  const auto openMessage = openTimerTableFile(fuzz::scratch().write("Timer.tmr", file), opened);
  fuzz::require(opened == table && openMessage.has_value() == message.has_value());
  if (message) return 0;

  fuzz::require(table.alRow == before.alRow);
  for (const TimerEntry& entry : table.rows) {
    fuzz::require(entry.weekday.empty() || weekdayCodeOf(entry.weekday).has_value());
    fuzz::require(!entry.active || weekdayCodeOf(entry.weekday).has_value());
  }
  // Saved and opened again over any table, the table stays as it is.
  TimerTable again = before;
  fuzz::require(!parseTimerTableFile(timerTableFileBytes(table), "Timer.tmr", again));
  fuzz::require(again == table);
  return 0;
}
