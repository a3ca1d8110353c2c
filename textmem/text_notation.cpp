/*
 * Converts between a slot's bytes and a one-line UTF-8 notation, and checks a parsed slot against
 * the text area's capacity. slotNotation picks one form per byte: control code, German display
 * letter, hex for two invisible bytes, a plain character when it parses back to the same byte,
 * otherwise hex. parseSlotNotation reads one character at a time, resolving braces through
 * bracedByte and everything else through plainByte. For each byte it records the 1-based character
 * position, which textMemoryOverflow uses to point at the first character past the capacity. All
 * error texts are German.
 */
#include "textmem/text_notation.h"

#include <cstdio>

#include "common/windows1252.h"
#include "textmem/char_maps.h"
#include "textmem/control_codes.h"

namespace lumivox {

namespace {

constexpr std::uint8_t slotSeparator = 0x0D;

// Encodes a code point in one to four UTF-8 bytes; for example U+00E4 gives C3 A4.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string utf8(char32_t c) {
  std::string out;
  appendUtf8(out, c);
  return out;
}

std::string hexByte(std::uint8_t byte) {
  char text[8];
  // "{x%02X}" gives, for example, "{x0D}" for 13; six characters plus the terminator fit the
  // eight-byte buffer.
  std::snprintf(text, sizeof text, "{x%02X}", byte);
  return text;
}

// ASCII characters whose bytes the sign shows as its German letters.
bool isTakenByGermanLetter(char32_t c) { return c == U'[' || c == U'\\' || c == U']' || c == U'|' || c == U'~'; }

// The byte of a plain character, nothing for one the sign has no glyph for.
std::optional<std::uint8_t> plainByte(char32_t c) {
  // Refused here: C0 controls, DEL, the C1 range, the five ASCII characters whose bytes are German
  // letters, and "}".
  if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || isTakenByGermanLetter(c) || c == U'}') return std::nullopt;
  const auto byte = unicodeToWindows1252(c);
  // 0x89 shows the display's euro sign, not "‰".
  if (!byte || *byte == 0x89) return std::nullopt;
  return byte;
}

std::optional<std::uint8_t> hexValue(std::string_view digits) {
  // Takes exactly two digits in either case; "0d" and "0D" both give 13.
  if (digits.size() != 2) return std::nullopt;
  int value = 0;
  for (const char digit : digits) {
    value *= 16;
    if (digit >= '0' && digit <= '9') value += digit - '0';
    else if (digit >= 'A' && digit <= 'F') value += digit - 'A' + 10;
    else if (digit >= 'a' && digit <= 'f') value += digit - 'a' + 10;
    else return std::nullopt;
  }
  return static_cast<std::uint8_t>(value);
}

// The byte named between braces, nothing when the name is no code.
std::optional<std::uint8_t> bracedByte(std::string_view name) {
  // A one-letter name is tried as a control code letter first, before the character lookup further
  // down.
  if (name.size() == 1 && controlCodeForLetter(static_cast<unsigned char>(name[0]))) {
    return controlCodeForLetter(static_cast<unsigned char>(name[0]))->byte;
  }
  // "x" with two hex digits; a name such as "xZZ" returns nothing and never reaches the character
  // lookup.
  if (name.size() == 3 && name[0] == 'x') return hexValue(name.substr(1));
  std::size_t index = 0;
  // Otherwise the name must be exactly one UTF-8 character, looked up as a display letter.
  const auto character = name.empty() ? std::nullopt : nextUtf8Character(name, index);
  if (character && index == name.size()) return DisplayCharMap::displayByteFor(*character);
  return std::nullopt;
}

std::string shown(char32_t c) {
  // Printable characters are quoted; others show their code point, so a tab gives "U+0009".
  if (c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0)) return "„" + utf8(c) + "“";
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

std::string at(std::size_t position) { return " an Stelle " + std::to_string(position); }

}  // namespace

std::string slotNotation(const Bytes& slot) {
  std::string out;
  for (const std::uint8_t byte : slot) {
    // The order of the tests sets which form a byte gets. The plainByte comparison lets a byte
    // appear as plain text only when parsing that character yields the same byte.
    if (const ControlCode* code = controlCodeForByte(byte)) {
      out += std::string("{") + code->letter + "}";
    } else if (const auto letter = DisplayCharMap::characterFor(byte)) {
      out += "{" + utf8(*letter) + "}";
    } else if (byte == 0xA0 || byte == 0xAD) {
      out += hexByte(byte);  // invisible on a terminal
    } else if (const auto plain = windows1252ToUnicode(byte); plainByte(plain) == byte) {
      appendUtf8(out, plain);
    } else {
      out += hexByte(byte);
    }
  }
  return out;
}

NotationParse parseSlotNotation(std::string_view text) {
  NotationParse result;
  Bytes bytes;
  std::size_t index = 0;
  std::size_t position = 0;
  // On a refusal, positions is cleared and bytes stays unset, so the result carries only the
  // error.
  auto refuse = [&result](std::size_t where, std::string message) {
    result.positions.clear();
    result.error = NotationError{where, std::move(message)};
    return result;
  };
  while (index < text.size()) {
    // Positions count characters, not bytes: in "a{x41}b" the braced code is position 2 and "b" is
    // position 3.
    ++position;
    const auto character = nextUtf8Character(text, index);
    if (!character) return refuse(position, "Kein UTF-8-Zeichen" + at(position));
    if (*character == U'\n' || *character == U'\r') {
      return refuse(position, "Zeilenumbruch" + at(position) + ": ein Text ist eine Zeile");
    }
    std::uint8_t byte = 0;
    if (*character == U'{') {
      // The search for "}" starts just past the "{", and the name is everything between the two
      // braces.
      const std::size_t close = text.find('}', index);
      if (close == std::string_view::npos) return refuse(position, "„{“ ohne „}“" + at(position));
      const std::string_view name = text.substr(index, close - index);
      const auto named = bracedByte(name);
      if (!named) return refuse(position, "Unbekannter Code {" + std::string(name) + "}" + at(position));
      // 0x0D is refused because it separates the slots in the text area and in the files.
      if (*named == slotSeparator) {
        return refuse(position, "{x0D}" + at(position) + " trennt die Texte und steht in keinem");
      }
      byte = *named;
      index = close + 1;
    } else if (const auto plain = plainByte(*character)) {
      byte = *plain;
    } else {
      return refuse(position, "Für " + shown(*character) + at(position) + " hat die Anzeige kein Zeichen");
    }
    bytes.push_back(byte);
    result.positions.push_back(position);
  }
  result.bytes = std::move(bytes);
  return result;
}

std::optional<NotationError> textMemoryOverflow(const Slots& slots, int slot, const NotationParse& text) {
  // A refused parse has no bytes, so there is nothing to check.
  if (!text.bytes) return std::nullopt;
  std::int64_t others = 0;
  for (int number = 0; number < slotCount; ++number) {
    if (number != slot) others += static_cast<std::int64_t>(slots[static_cast<std::size_t>(number)].size()) + 1;
  }
  // Room is the capacity minus the other slots' cost minus this slot's own separator. Example: if
  // the others cost 6,900, room is 11, and a 12-byte text is reported at positions[11], the 12th
  // byte's character.
  const std::int64_t room = textCapacity - others - 1;
  if (static_cast<std::int64_t>(text.bytes->size()) <= room) return std::nullopt;
  // When the other slots alone overfill the area, room is negative and the first byte is blamed.
  const std::size_t first = room < 0 ? 0 : static_cast<std::size_t>(room);
  const std::size_t position = text.positions[first];
  return NotationError{position, "Der Text passt nicht mehr in den Textspeicher (" + std::to_string(textCapacity) +
                                     " Zeichen), ab Stelle " + std::to_string(position)};
}

}  // namespace lumivox
