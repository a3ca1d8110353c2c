#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/bytes.h"

namespace lumivox {

// What a character of the editor is; the editor window shows each kind in its own format.
enum class CharKind {
  Plain,       // not bold, not underlined, black
  CodeLetter,  // underlined (bold, red): the code whose letter it is, when it is a capital
  Parameter,   // bold, not underlined, green: an ordinary character that follows a code
};

// One character of the editor `rt1` (or `Rt2`): a Unicode character and its kind.
struct EditorChar {
  char32_t character;
  CharKind kind = CharKind::Plain;

  friend bool operator==(const EditorChar&, const EditorChar&) = default;
};

using EditorText = std::vector<EditorChar>;

// The rich-text format of a kind; colour is 0xRRGGBB.
struct CharFormat {
  bool bold;
  bool underlined;
  std::uint32_t colour;

  friend bool operator==(const CharFormat&, const CharFormat&) = default;
};

// The format the editor window gives a kind.
CharFormat formatOf(CharKind kind);
// The kind of a formatted character: underlining makes a code letter, bold alone a parameter character.
CharKind kindOfFormat(bool underlined, bool bold);

// The characters without their kinds.
std::u32string charactersOf(const EditorText& text);

// The slot byte of an ordinary character (German letters in display form), nothing when no text byte can
// stand for it: characters outside Windows-1252 and those below 0x20, which would read as codes or separators.
std::optional<std::uint8_t> textByteOf(char32_t character);

// Slot bytes as the editor shows them: German display bytes as letters, codes as code letters followed by
// their parameter run; codes 10 to 15 (and any other byte below 0x20 without a letter) disappear.
EditorText slotToEditor(const Bytes& slot);

// Editor characters as slot bytes, one per character. Underlined characters that are no capital letter are
// demoted to plain characters in `text` itself; characters a slot cannot hold as text (no Windows-1252 code,
// or below 0x20, which would read as a code or a separator) are removed from `text`.
Bytes editorToSlot(EditorText& text);

}  // namespace lumivox
