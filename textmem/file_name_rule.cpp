/*
 * Applies the save dialog's file-name rule. A keystroke is refused whole when it types a forbidden
 * printable character, pasted text is filtered character by character, and a listed name is cut at
 * its first dot.
 */
#include "textmem/file_name_rule.h"

#include <algorithm>
#include <iterator>

namespace lumivox {

bool isFileNameCharacter(char32_t c) {
  return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9') || c == U'_';
}

bool refusesTypedText(std::u32string_view typed) {
  // Characters below the space, and DEL, pass this check, so editing keys are never refused.
  const auto refused = [](char32_t c) { return c >= U' ' && c != U'\x7F' && !isFileNameCharacter(c); };
  return std::any_of(typed.begin(), typed.end(), refused);
}

std::u32string fileNameCharacters(std::u32string_view typed) {
  std::u32string kept;
  std::copy_if(typed.begin(), typed.end(), std::back_inserter(kept), isFileNameCharacter);
  return kept;
}

// With no dot, find gives npos and substr returns the whole name.
std::string_view nameBeforeFirstDot(std::string_view fileName) { return fileName.substr(0, fileName.find('.')); }

}  // namespace lumivox
