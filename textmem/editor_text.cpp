/*
 * Converts between a slot's bytes and the editor's characters with kinds. slotToEditor turns each
 * code byte into its letter marked CodeLetter and marks the next greenRunLength text characters as
 * Parameter. editorToSlot goes back: it writes a code byte for each CodeLetter capital and
 * textByteOf's byte for every other character, then replaces the editor text with what it kept.
 * formatOf and kindOfFormat map kinds to and from the window's formatting.
 */
#include "textmem/editor_text.h"

#include "common/windows1252.h"
#include "textmem/char_maps.h"
#include "textmem/control_codes.h"

namespace lumivox {

namespace {

constexpr std::uint32_t red = 0xFF0000;
constexpr std::uint32_t green = 0x008000;
constexpr std::uint32_t black = 0x000000;

// Every byte below 0x20 is treated as a code or separator, never as text.
bool isCodeByte(std::uint8_t byte) { return byte < 0x20; }

char32_t characterOfSlotByte(std::uint8_t byte) {
  // Bytes the display map knows take its character; all others read as Windows-1252.
  return DisplayCharMap::characterFor(byte).value_or(windows1252ToUnicode(byte));
}

}  // namespace

std::optional<std::uint8_t> textByteOf(char32_t character) {
  // The display map is checked before Windows-1252, so a character that has a display byte is
  // stored in that form.
  if (const auto display = DisplayCharMap::displayByteFor(character)) return display;
  const auto windows = unicodeToWindows1252(character);
  if (!windows || isCodeByte(*windows)) return std::nullopt;
  return windows;
}

CharFormat formatOf(CharKind kind) {
  switch (kind) {
    case CharKind::CodeLetter:
      return {true, true, red};
    case CharKind::Parameter:
      return {true, false, green};
    case CharKind::Plain:
      break;
  }
  // Plain, and any value outside the enum, falls through to black with neither bold nor underline.
  return {false, false, black};
}

CharKind kindOfFormat(bool underlined, bool bold) {
  // Underlining is checked first, so a character that is both bold and underlined is a code
  // letter.
  if (underlined) return CharKind::CodeLetter;
  return bold ? CharKind::Parameter : CharKind::Plain;
}

std::u32string charactersOf(const EditorText& text) {
  std::u32string characters;
  characters.reserve(text.size());
  for (const auto& c : text) characters.push_back(c.character);
  return characters;
}

EditorText slotToEditor(const Bytes& slot) {
  EditorText text;
  text.reserve(slot.size());
  // runLeft counts the parameter characters still to be marked after the last code. After G (run
  // 2), the bytes "0", "7", "x" become Parameter, Parameter, Plain.
  int runLeft = 0;
  for (const std::uint8_t byte : slot) {
    if (!isCodeByte(byte)) {
      text.push_back({characterOfSlotByte(byte), runLeft > 0 ? CharKind::Parameter : CharKind::Plain});
      if (runLeft > 0) --runLeft;
      continue;
    }
    const ControlCode* code = controlCodeForByte(byte);
    // Bytes without a letter (10 to 15) are dropped and leave a pending run untouched.
    if (code == nullptr) continue;
    text.push_back({static_cast<char32_t>(code->letter), CharKind::CodeLetter});
    // A code inside a run starts its own group, so a run never spans two codes.
    runLeft = code->greenRunLength;
  }
  return text;
}

Bytes editorToSlot(EditorText& text) {
  Bytes slot;
  slot.reserve(text.size());
  EditorText kept;
  kept.reserve(text.size());
  // c is a copy, so demoting its kind affects only what goes into kept.
  for (EditorChar c : text) {
    if (c.kind == CharKind::CodeLetter) {
      if (const ControlCode* code = controlCodeForLetter(c.character)) {
        slot.push_back(code->byte);
        kept.push_back(c);
        continue;
      }
      // An underlined character that is not a code letter, such as an underlined "a", continues as
      // plain text and still gets a text byte when it has one.
      c.kind = CharKind::Plain;
    }
    if (const auto byte = textByteOf(c.character)) {
      slot.push_back(*byte);
      kept.push_back(c);
    }
  }
  text = std::move(kept);
  return slot;
}

}  // namespace lumivox
