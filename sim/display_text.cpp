/*
 * Turns display bytes into UTF-8 by mapping each byte to its Windows-1252 form, then converting
 * that string.
 */
#include "sim/display_text.h"

#include "common/windows1252.h"
#include "textmem/char_maps.h"

namespace lumivox {

std::string utf8OfDisplayText(const Bytes& text) {
  std::string windowsForm;
  windowsForm.reserve(text.size());
  for (const std::uint8_t byte : text) windowsForm += static_cast<char>(DisplayCharMap::toWindowsForm(byte));
  return utf8FromWindows1252(windowsForm);
}

}  // namespace lumivox
