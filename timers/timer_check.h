#pragma once

#include <optional>

#include "common/message.h"
#include "timers/timer_table.h"
#include "timers/timer_texts.h"

namespace lumivox {

// Where the window moves the focus after a refused check.
enum class CheckFocus {
  None,         // the row passed
  WeekdayList,  // the weekday list opens on the row
  Month,
  Day,
};

struct TimerCheck {
  bool valid = false;
  std::optional<Message> message;  // title "unlogischer Bezug !"; the first rule that failed
  CheckFocus focus = CheckFocus::None;

  friend bool operator==(const TimerCheck&, const TimerCheck&) = default;
};

// The test a row passes before it may become active: a weekday chosen, month and day not "00", and a day that
// the month has ("xx" passes every rule). Hour, minute and text memory are not tested.
TimerCheck Teste_timer(const TimerEntry& entry);

// A click on row r's label: an active row becomes passive (nothing returned); a passive row is tested and
// becomes active when it passes. A row refused for its weekday gets an empty weekday. The check is returned
// so the window shows its message and moves the focus.
std::optional<TimerCheck> clickRowLabel(TimerTable& table, int r);

}  // namespace lumivox
