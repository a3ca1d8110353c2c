#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace lumivox {

// The byte a weekday choice travels as.
enum class WeekdayCode : std::uint8_t {
  Daily = 255,
  Monday = 1,
  Tuesday = 2,
  Wednesday = 3,
  Thursday = 4,
  Friday = 5,
  Saturday = 6,
  Sunday = 7,
  Weekend = 8,
  Workdays = 9,
};

struct WeekdayChoice {
  std::string_view text;  // UTF-8, as the weekday list shows it
  WeekdayCode code;
};

// The ten choices in the order the weekday list offers them.
inline constexpr std::array<WeekdayChoice, 10> weekdayChoices{{
    {"tägl.", WeekdayCode::Daily},
    {"Mo.", WeekdayCode::Monday},
    {"Di.", WeekdayCode::Tuesday},
    {"Mi.", WeekdayCode::Wednesday},
    {"Do.", WeekdayCode::Thursday},
    {"Fr.", WeekdayCode::Friday},
    {"Sa.", WeekdayCode::Saturday},
    {"So.", WeekdayCode::Sunday},
    {"Sa./So.", WeekdayCode::Weekend},
    {"Mo.-Fr.", WeekdayCode::Workdays},
}};

// The code of a choice's text; nothing for any other text, the empty one included.
std::optional<WeekdayCode> weekdayCodeOf(std::string_view text);
// The text of a weekday byte; empty for a byte that is no code.
std::string_view weekdayTextOf(std::uint8_t code);

}  // namespace lumivox
