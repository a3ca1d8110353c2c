#pragma once

#include <string>
#include <string_view>

#include "common/bytes.h"
#include "tests/support/temp_dir.h"
#include "textmem/editor_text.h"

namespace lumivox::testing {

// Editor text from its characters and one kind letter per character: p plain, c code letter, g parameter.
inline EditorText editorText(std::u32string_view characters, std::string_view kinds) {
  EditorText text;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const char k = i < kinds.size() ? kinds[i] : '?';
    text.push_back({characters[i], k == 'c' ? CharKind::CodeLetter : k == 'g' ? CharKind::Parameter : CharKind::Plain});
  }
  return text;
}

// The kind letters of a text, the inverse of editorText.
inline std::string kindsOf(const EditorText& text) {
  std::string kinds;
  for (const auto& c : text) kinds += c.kind == CharKind::CodeLetter ? 'c' : c.kind == CharKind::Parameter ? 'g' : 'p';
  return kinds;
}

}  // namespace lumivox::testing
