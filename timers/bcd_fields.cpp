/*
 * Packs two-digit timer fields into a byte as decimal halves and reads them back. Calendar fields
 * use the whole byte 255 for "xx", and a minute can mark either half with 15. Reading back prints
 * each half as a decimal number, so a half above 9 gives two digits.
 */
#include "timers/bcd_fields.h"

namespace lumivox {

namespace {

constexpr std::uint8_t wildcardByte = 255;
constexpr std::uint8_t wildcardHalf = 15;
constexpr char wildcard = 'x';

// Non-digits count as 0, so "x5" packs to 0x05 before the wildcard halves are set.
int digitValue(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

std::string halves(int high, int low) { return std::to_string(high) + std::to_string(low); }

}  // namespace

// Only the tens and units digits are kept: 123 gives 0x23.
std::uint8_t bcd(int value) { return static_cast<std::uint8_t>(value / 10 % 10 * 16 + value % 10); }

std::uint8_t fieldBcd(std::string_view text) {
  if (text.empty()) return 0;
  // Only the first and last characters count, so "7" gives 0x77 and "123" gives 0x13.
  return static_cast<std::uint8_t>(digitValue(text.front()) * 16 + digitValue(text.back()));
}

std::uint8_t calendarFieldByte(std::string_view text) { return text == "xx" ? wildcardByte : fieldBcd(text); }

std::uint8_t minuteByte(std::string_view text) {
  std::uint8_t byte = fieldBcd(text);
  if (text.empty()) return byte;
  // Example "x5": fieldBcd gives 0x05, and OR-ing in 0xF0 gives 245.
  if (text.front() == wildcard) byte = static_cast<std::uint8_t>(byte | wildcardHalf << 4);
  if (text.back() == wildcard) byte = static_cast<std::uint8_t>(byte | wildcardHalf);
  return byte;
}

std::uint8_t textMemoryByte(std::string_view text) { return fieldBcd(text); }

std::string calendarFieldText(std::uint8_t byte) {
  if (byte == wildcardByte) return "xx";
  return halves(byte >> 4, byte & 0x0F);
}

std::string minuteText(std::uint8_t byte) {
  if (byte == wildcardByte) return "xx";
  // Checked after 255, so "xx" wins over the half-wildcard forms; 0xF3 gives "x3".
  if (byte >> 4 == wildcardHalf) return wildcard + std::to_string(byte & 0x0F);
  if ((byte & 0x0F) == wildcardHalf) return std::to_string(byte >> 4) + wildcard;
  return calendarFieldText(byte);
}

// Masking the high half with 7 drops bit 7, so 0xD0 reads as "50", the same as 0x50.
std::string textMemoryText(std::uint8_t byte) { return halves(byte >> 4 & 7, byte & 0x0F); }

}  // namespace lumivox
