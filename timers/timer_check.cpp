/*
 * Decides whether a timer row may become active and toggles a row on a label click. Teste_timer
 * applies its rules in order and returns the first failure with its message and focus target.
 * clickRowLabel runs it only when a passive row is to be switched on.
 */
#include "timers/timer_check.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "timers/numeric_value.h"
#include "timers/weekday_choices.h"

namespace lumivox {

namespace {

struct ThirtyDayMonth {
  std::string_view field;
  std::string_view name;
};

// These are compared with the month text as a whole, so only the padded form counts: "04" matches,
// while "xx" or "4" matches none.
constexpr std::array<ThirtyDayMonth, 4> thirtyDayMonths{{
    {"04", timer_texts::april},
    {"06", timer_texts::june},
    {"09", timer_texts::september},
    {"11", timer_texts::november},
}};

constexpr long long februaryDays = 29;
constexpr long long shortMonthDays = 30;

TimerCheck refused(std::string text, CheckFocus focus) {
  return {false, Message{std::move(text), std::string(timer_texts::checkTitle), MessageIcon::Critical}, focus};
}

}  // namespace

TimerCheck Teste_timer(const TimerEntry& entry) {
  if (!weekdayCodeOf(entry.weekday)) return refused(std::string(timer_texts::weekdayInvalid), CheckFocus::WeekdayList);
  if (entry.month == "00") return refused(std::string(timer_texts::monthInvalid), CheckFocus::Month);
  if (entry.day == "00") return refused(std::string(timer_texts::dayInvalid), CheckFocus::Day);
  // "xx" parses to 0 and so passes both day limits. Month "04" with day "31" is refused; day "30"
  // passes.
  const long long day = numericValue(entry.day);
  if (entry.month == "02" && day > februaryDays) {
    return refused(std::string(timer_texts::februaryTooLong), CheckFocus::Day);
  }
  for (const auto& month : thirtyDayMonths) {
    if (entry.month == month.field && day > shortMonthDays) {
      return refused(std::string(timer_texts::thirtyDaysPrefix) + std::string(month.name) +
                         std::string(timer_texts::thirtyDaysSuffix),
                     CheckFocus::Day);
    }
  }
  return {true, std::nullopt, CheckFocus::None};
}

std::optional<TimerCheck> clickRowLabel(TimerTable& table, int r) {
  TimerEntry& entry = table.row(r);
  if (entry.active) {
    entry.active = false;
    return std::nullopt;
  }
  TimerCheck check = Teste_timer(entry);
  if (check.valid) {
    entry.active = true;
  } else if (check.focus == CheckFocus::WeekdayList) {
    // The unknown weekday text is replaced by an empty one through editField, and the row stays
    // passive.
    editField(entry, TimerField::Weekday, "");
  }
  return check;
}

}  // namespace lumivox
