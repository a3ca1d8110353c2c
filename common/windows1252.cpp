/*
 * Converts between Windows-1252 bytes and UTF-8. Decoding sends each byte through
 * windowsHighControls for 0x80..0x9F and keeps every other value, then writes it as UTF-8.
 * Encoding walks the text with nextUtf8Character and looks up each character in reverse. A
 * character that is missing or broken yields one "?".
 */
#include "common/windows1252.h"

#include <algorithm>
#include <array>

namespace lumivox {

namespace {

// 0x80..0x9F are where Windows-1252 differs from Latin-1.
constexpr std::array<char32_t, 32> windowsHighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char unknown = '?';

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    // Three bytes are the most needed: every value passed here is a byte value or a table entry,
    // all below 0x10000.
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

// Reads the character at `at` and moves past it; for a broken sequence nothing, and only its first byte is passed.
std::optional<char32_t> nextUtf8Character(std::string_view text, std::size_t& at) {
  // The caller must keep at < text.size(); the lead byte is consumed before anything is checked.
  const auto lead = static_cast<std::uint8_t>(text[at++]);
  if (lead < 0x80) return lead;
  std::size_t more = 0;
  char32_t c = 0;
  if ((lead & 0xE0) == 0xC0) {
    more = 1;
    c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    more = 2;
    c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    more = 3;
    c = lead & 0x07;
  } else {
    // A stray continuation byte or a lead of 0xF8 and above yields nothing, with `at` already one
    // past it.
    return std::nullopt;
  }
  const std::size_t start = at;
  for (std::size_t i = 0; i < more; ++i) {
    if (at >= text.size() || (static_cast<std::uint8_t>(text[at]) & 0xC0) != 0x80) {
      // `at` returns to just past the lead, not to the lead itself. So "\xC3" "A" yields one "?"
      // and then "A".
      at = start;
      return std::nullopt;
    }
    // Example: C3 A4 gives (0x03 << 6) | 0x24 = 0xE4, "ä".
    c = c << 6 | (static_cast<std::uint8_t>(text[at++]) & 0x3F);
  }
  return c;
}

char32_t windows1252ToUnicode(std::uint8_t byte) {
  if (byte >= 0x80 && byte <= 0x9F) return windowsHighControls[byte - 0x80];
  return byte;
}

std::optional<std::uint8_t> unicodeToWindows1252(char32_t character) {
  // ASCII and 0xA0..0xFF have the same value in both encodings.
  if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) return static_cast<std::uint8_t>(character);
  const auto* found = std::find(windowsHighControls.begin(), windowsHighControls.end(), character);
  if (found == windowsHighControls.end()) return std::nullopt;
  // The index in the table is the byte. U+20AC is at index 0 and gives 0x80; U+0081 is in the
  // table too and gives 0x81.
  return static_cast<std::uint8_t>(0x80 + (found - windowsHighControls.begin()));
}

std::string utf8FromWindows1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char byte : bytes) appendUtf8(out, windows1252ToUnicode(static_cast<std::uint8_t>(byte)));
  return out;
}

std::string windows1252FromUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    std::optional<std::uint8_t> byte;
    if (const auto c = nextUtf8Character(text, at)) byte = unicodeToWindows1252(*c);
    out += byte ? static_cast<char>(*byte) : unknown;
  }
  return out;
}

}  // namespace lumivox
