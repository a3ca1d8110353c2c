#include "sim/display_text.h"

#include "textmem/char_maps.h"

namespace lumivox {

namespace {

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string utf8OfDisplayText(const Bytes& text) {
  std::string out;
  for (const std::uint8_t byte : text) {
    appendUtf8(out, windows1252ToUnicode(DisplayCharMap::toWindowsForm(byte)));
  }
  return out;
}

}  // namespace lumivox
