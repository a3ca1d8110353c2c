/*
 * Field access, editing and AL-mark rules for the timer table, plus the row label and the
 * clear-all prompt. fieldOf maps a TimerField to its string once, for both const and mutable use.
 * editField is the one place where a change makes a row passive.
 */
#include "timers/timer_table.h"

#include <utility>

#include "timers/timer_texts.h"

namespace lumivox {

namespace {

// One switch for the const and the mutable entry.
template <typename Entry>
auto& fieldOf(Entry& entry, TimerField field) {
  switch (field) {
    case TimerField::Weekday:
      return entry.weekday;
    case TimerField::Month:
      return entry.month;
    case TimerField::Day:
      return entry.day;
    case TimerField::Hour:
      return entry.hour;
    case TimerField::Minute:
      return entry.minute;
    case TimerField::TextMemory:
      break;
  }
  return entry.textMemory;
}

}  // namespace

const std::string& fieldText(const TimerEntry& entry, TimerField field) { return fieldOf(entry, field); }

void editField(TimerEntry& entry, TimerField field, std::string text) {
  std::string& current = fieldOf(entry, field);
  // An unchanged text keeps the state, so setting a field to its current value does not make an
  // active row passive.
  if (current == text) return;
  current = std::move(text);
  entry.active = false;
}

void TimerTable::setAl(int r, bool ticked) {
  // Rows outside 1..32 are ignored; clearing removes the mark only when this row holds it.
  if (r < 1 || r > timerCount) return;
  if (ticked) {
    alRow = r;
  } else if (alRow == r) {
    alRow.reset();
  }
}

std::string rowLabel(int r) { return std::string(timer_texts::rowLabelPrefix) + " " + std::to_string(r); }

bool askToClearAllTimers(Host& host, TimerTable& table) {
  if (!host.askYesNo(std::string(timer_texts::clearAllQuestion), std::string(timer_texts::clearAllTitle),
                     MessageIcon::Question)) {
    return false;
  }
  table = TimerTable{};
  return true;
}

}  // namespace lumivox
