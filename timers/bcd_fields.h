#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lumivox {

// Two decimal digits packed as tens * 16 + units; value 0..99.
std::uint8_t bcd(int value);

// The first and last character of a field as packed digits: value(first) * 16 + value(last), where a digit
// counts its value and any other character (or none) 0.
std::uint8_t fieldBcd(std::string_view text);
// Month, day and hour: "xx" is 255 (every month, day, hour), anything else fieldBcd.
std::uint8_t calendarFieldByte(std::string_view text);
// Minute: fieldBcd, then the high half 15 when the first character is "x" and the low half 15 when the
// last one is ("x5" 245, "3x" 63, "xx" 255).
std::uint8_t minuteByte(std::string_view text);
// Text memory number: fieldBcd ("50" is 80).
std::uint8_t textMemoryByte(std::string_view text);

// Month, day and hour from their byte: 255 is "xx", otherwise the two halves as decimal numbers one after the
// other (0x07 "07", 0x12 "12", 0xAB "1011").
std::string calendarFieldText(std::uint8_t byte);
// Minute from its byte: 255 "xx"; 240..254 "x" and the low half; a low half of 15 the high half and "x";
// otherwise as calendarFieldText.
std::string minuteText(std::uint8_t byte);
// Text memory number from its byte: the high half without bit 7's weight (AND 7), then the low half.
std::string textMemoryText(std::uint8_t byte);

}  // namespace lumivox
