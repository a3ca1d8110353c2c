/*
 * Checks the timer window's typed fields: acceptedTimerKey filters each key press, and
 * leaveTimerField checks the finished text against the field's maximum and pads it. Both are
 * stateless; the window calls the first per key and the second when the focus leaves a field.
 */
#include "timers/field_rules.h"

#include "timers/numeric_value.h"

namespace lumivox {

namespace {

struct Range {
  long long maximum;
  std::string_view message;
};

// Month to minute have their own maximum; text memory falls through to 50. Weekday also lands
// there but never gets here, because leaveTimerField returns early for it.
Range rangeOf(TimerField field) {
  switch (field) {
    case TimerField::Month:
      return {12, timer_texts::monthOutOfRange};
    case TimerField::Day:
      return {31, timer_texts::dayOutOfRange};
    case TimerField::Hour:
      return {23, timer_texts::hourOutOfRange};
    case TimerField::Minute:
      return {59, timer_texts::minuteOutOfRange};
    case TimerField::TextMemory:
    case TimerField::Weekday:
      break;
  }
  return {50, timer_texts::textMemoryOutOfRange};
}

// The display's two text memory numbers above 50, as the operator's message names them.
bool isSpecialTextMemory(long long value) { return value == 61 || value == 62; }

// Only an upper bound is tested, so "00" and "x5" (value 0) pass. Month "13" gives 13 > 12 and is
// refused, while text memory "61" is let through.
bool isRefused(TimerField field, long long value) {
  if (field == TimerField::TextMemory && isSpecialTextMemory(value)) return false;
  return value > rangeOf(field).maximum;
}

bool isCalendarField(TimerField field) {
  return field == TimerField::Month || field == TimerField::Day || field == TimerField::Hour;
}

}  // namespace

std::optional<char32_t> acceptedTimerKey(TimerField field, char32_t key) {
  if (field == TimerField::Weekday) return std::nullopt;
  if (key == backspaceKey || (key >= U'0' && key <= U'9')) return key;
  if (field == TimerField::TextMemory) return std::nullopt;
  if (key == U'x' || key == U'X') return U'x';
  return std::nullopt;
}

FieldLeave leaveTimerField(TimerField field, std::string_view text) {
  FieldLeave leave{std::string(text), std::nullopt, FocusAfterLeaving::AsMoved};
  if (field == TimerField::Weekday) return leave;
  if (isRefused(field, numericValue(text))) {
    leave.message = Message{std::string(rangeOf(field).message), std::string(timer_texts::fieldErrorTitle),
                                 MessageIcon::Critical};
    leave.text = "00";
    leave.focus = FocusAfterLeaving::BackToField;
    return leave;
  }
  // An "x" at either end means "any": month "1x" or "x1" becomes "xx". Minute is excluded, so "5x"
  // stays as it is.
  if (isCalendarField(field) && !leave.text.empty() && (leave.text.front() == 'x' || leave.text.back() == 'x')) {
    leave.text = "xx";
  }
  // padded is taken before filling, so a one-digit minute such as "7" becomes "07" and moves the
  // focus on to the text memory field.
  const bool padded = leave.text.size() < timerFieldMaxLength;
  while (leave.text.size() < timerFieldMaxLength) leave.text.insert(0, "0");
  if (field == TimerField::Minute && padded) leave.focus = FocusAfterLeaving::ToTextMemory;
  return leave;
}

}  // namespace lumivox
