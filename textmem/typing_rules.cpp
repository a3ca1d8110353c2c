/*
 * Handles editor keystrokes and paste in two steps: decideKey works out an effect and a range
 * without touching the text, and applyKey then carries it out. Both clamp their range to the
 * current text size, so a stale selection cannot point past the end. Insertion is limited by the
 * free byte figure in TypingContext, and firmware version 1 refuses three characters that other
 * versions accept.
 */
#include "textmem/typing_rules.h"

#include <algorithm>

namespace lumivox {

namespace {

bool refusedByFirmware(char32_t character, int firmwareVersion) {
  // Only firmware version 1 refuses these characters.
  return firmwareVersion == 1 && (character == U'_' || character == U'@' || character == U'€');
}

bool typeable(char32_t character, int firmwareVersion) {
  return textByteOf(character).has_value() && !refusedByFirmware(character, firmwareVersion);
}

EditorSelection clamped(EditorSelection selection, std::size_t size) {
  // Start is clamped first so that size - start cannot underflow. Example: size 5, start 8, length
  // 3 gives start 5, length 0.
  selection.start = std::min(selection.start, size);
  selection.length = std::min(selection.length, size - selection.start);
  return selection;
}

// Start of the code group that ends with the parameter character before `cursor`.
std::size_t groupStart(const EditorText& text, std::size_t cursor) {
  // Callers make sure cursor > 0 and a parameter comes before it. Example: with kinds Plain,
  // CodeLetter, Parameter and cursor 3, it walks back to 2, then 1, so [1, 3) is removed.
  std::size_t start = cursor - 1;
  while (start > 0 && text[start - 1].kind == CharKind::Parameter) --start;
  if (start > 0 && text[start - 1].kind == CharKind::CodeLetter) --start;
  return start;
}

KeyDecision refuse(std::size_t cursor) { return {KeyEffect::Refuse, cursor, 0}; }

}  // namespace

KeyDecision decideKey(const EditorText& text, EditorSelection selection, Keystroke key, TypingContext context) {
  const auto [start, length] = clamped(selection, text.size());
  switch (key.kind) {
    case KeyKind::Enter:
      // A slot is one line, so Enter is always refused.
      return refuse(start);
    case KeyKind::Backspace:
      if (length > 0) return {KeyEffect::Remove, start, length};
      if (start == 0) return refuse(start);
      if (text[start - 1].kind == CharKind::Parameter) {
        const std::size_t from = groupStart(text, start);
        return {KeyEffect::Remove, from, start - from};
      }
      return {KeyEffect::Remove, start - 1, 1};
    case KeyKind::Delete:
      if (length > 0) return {KeyEffect::Remove, start, length};
      if (start == text.size()) return refuse(start);
      return {KeyEffect::Remove, start, 1};
    case KeyKind::Character:
      break;
  }
  if (!typeable(key.character, context.firmwareVersion)) return refuse(start);
  // Replacing a selection of at least one character does not grow the text, so it is allowed even
  // when the memory is full.
  if (length == 0 && context.freeBytes <= 0) return {KeyEffect::Refuse, start, 0, textmem_texts::memoryFull};
  return {KeyEffect::InsertPlain, start, length};
}

std::size_t applyKey(EditorText& text, const KeyDecision& decision, Keystroke key) {
  // Clamped again because the text may have changed since the decision was made.
  const auto [from, count] = clamped({decision.from, decision.count}, text.size());
  const auto first = text.begin() + static_cast<std::ptrdiff_t>(from);
  switch (decision.effect) {
    case KeyEffect::Refuse:
      return from;
    case KeyEffect::Remove:
      text.erase(first, first + static_cast<std::ptrdiff_t>(count));
      return from;
    case KeyEffect::InsertPlain:
      text.erase(first, first + static_cast<std::ptrdiff_t>(count));
      // The insertion goes at the same `from` after the erase, and the cursor ends just after the
      // new character.
      text.insert(text.begin() + static_cast<std::ptrdiff_t>(from), EditorChar{key.character, CharKind::Plain});
      return from + 1;
  }
  // Reached only for an effect value not listed in the switch.
  return from;
}

PastedText pastedCharacters(std::u32string_view pasted, std::size_t replacedLength, TypingContext context) {
  // Replaced characters give their space back: 2 free bytes and 3 replaced characters give room
  // for 5; a negative sum is floored at 0.
  const std::int64_t room = std::max<std::int64_t>(0, context.freeBytes + static_cast<std::int64_t>(replacedLength));
  PastedText result;
  for (const char32_t character : pasted) {
    // Untypeable characters are skipped and take no room.
    if (!typeable(character, context.firmwareVersion)) continue;
    // A paste that fits exactly gets no message; the first typeable character beyond the room sets
    // memoryFull and stops the paste.
    if (static_cast<std::int64_t>(result.characters.size()) == room) {
      result.message = textmem_texts::memoryFull;
      break;
    }
    result.characters.push_back({character, CharKind::Plain});
  }
  return result;
}

}  // namespace lumivox
