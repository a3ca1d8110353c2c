#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/message.h"
#include "timers/timer_table.h"
#include "timers/timer_texts.h"

namespace lumivox {

// Every typed field holds at most this many characters; the window sets it as the fields' maximum length.
inline constexpr std::size_t timerFieldMaxLength = 2;
inline constexpr char32_t backspaceKey = 8;

// The character a key press puts into a field, or nothing when the field swallows the key. Month to minute
// take digits, "x" and "X" (as "x"); the text memory field takes digits; all take backspace; the weekday
// field is never typed into.
std::optional<char32_t> acceptedTimerKey(TimerField field, char32_t key);

// Where the focus goes once a field has been left.
enum class FocusAfterLeaving {
  AsMoved,       // wherever the operator moved it
  BackToField,   // the value was refused: the field keeps the focus
  ToTextMemory,  // a minute was completed with a leading "0": on to the text memory field of the row
};

struct FieldLeave {
  std::string text;                     // the field's text afterwards
  std::optional<Message> message;  // shown (title "   Fehleingabe !") when the value was refused
  FocusAfterLeaving focus = FocusAfterLeaving::AsMoved;

  friend bool operator==(const FieldLeave&, const FieldLeave&) = default;
};

// The completion when the operator leaves a field with this text. A value out of range shows its message and
// resets the field to "00". Month, day and hour with "x" first or last become "xx"; every field is filled
// with leading "0" to two characters, so an empty field ('LEER') becomes "00". The text memory field also
// takes 61 and 62. The weekday field is left as it is.
FieldLeave leaveTimerField(TimerField field, std::string_view text);

}  // namespace lumivox
