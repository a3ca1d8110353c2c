/*
 * Looks up weekday choices in both directions with a linear search over the ten-entry table.
 */
#include "timers/weekday_choices.h"

namespace lumivox {

std::optional<WeekdayCode> weekdayCodeOf(std::string_view text) {
  for (const auto& choice : weekdayChoices) {
    if (choice.text == text) return choice.code;
  }
  return std::nullopt;
}

std::string_view weekdayTextOf(std::uint8_t code) {
  for (const auto& choice : weekdayChoices) {
    // The comparison is made on bytes, so 255 finds "tägl." while 0 or 10 find nothing.
    if (static_cast<std::uint8_t>(choice.code) == code) return choice.text;
  }
  return {};
}

}  // namespace lumivox
