#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/host.h"

namespace lumivox {

inline constexpr int timerCount = 32;

enum class TimerField { Weekday, Month, Day, Hour, Minute, TextMemory };

// One timer as the operator sees it: each field is the UTF-8 text of its window field. A new entry is the
// cleared row: daily, every other field "00", passive.
struct TimerEntry {
  bool active = false;
  std::string weekday = "tägl.";
  std::string month = "00";
  std::string day = "00";
  std::string hour = "00";
  std::string minute = "00";
  std::string textMemory = "00";

  friend bool operator==(const TimerEntry&, const TimerEntry&) = default;
};

const std::string& fieldText(const TimerEntry& entry, TimerField field);
// Sets a field as the window's change handler sees it: a row whose field text changes becomes passive.
void editField(TimerEntry& entry, TimerField field, std::string text);

// The display's timer program. A new table is the cleared one: block switched off, every row cleared,
// no AL mark.
struct TimerTable {
  bool blockOn = false;
  std::array<TimerEntry, timerCount> rows{};  // rows[r - 1] is row r
  std::optional<int> alRow;                   // 1..32, at most one row carries the mark

  // Row r = 1..32; throws std::out_of_range for any other r.
  TimerEntry& row(int r) { return rows.at(static_cast<std::size_t>(r - 1)); }
  const TimerEntry& row(int r) const { return rows.at(static_cast<std::size_t>(r - 1)); }

  // The AL box of row r ticked or cleared; ticking one clears every other row's box.
  void setAl(int r, bool ticked);

  friend bool operator==(const TimerTable&, const TimerTable&) = default;
};

// The row label: "Timer" and the row number with a leading blank ("Timer 1").
std::string rowLabel(int r);

// "Alle Timer löschen": asks first; on Yes the table becomes the cleared one. True when it was cleared.
bool askToClearAllTimers(Host& host, TimerTable& table);

}  // namespace lumivox
