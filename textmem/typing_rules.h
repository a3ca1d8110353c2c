#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "textmem/editor_text.h"
#include "textmem/texts.h"

namespace lumivox {

enum class KeyKind { Character, Enter, Backspace, Delete };

struct Keystroke {
  KeyKind kind;
  char32_t character = 0;  // for KeyKind::Character
};

// The editor's cursor: the selected range, or the cursor at `start` when `length` is 0.
struct EditorSelection {
  std::size_t start = 0;
  std::size_t length = 0;
};

struct TypingContext {
  std::int64_t freeBytes;   // the live free figure
  int firmwareVersion;      // of the display found at start-up
};

enum class KeyEffect {
  Refuse,       // the key changes nothing; `from` is the cursor
  InsertPlain,  // replace [from, from + count) by the typed character as a plain character
  Remove,       // remove [from, from + count)
};

struct KeyDecision {
  KeyEffect effect;
  std::size_t from = 0;
  std::size_t count = 0;
  std::optional<Message> message = std::nullopt;  // to show with a refusal, when there is one

  friend bool operator==(const KeyDecision&, const KeyDecision&) = default;
};

// What a key does to the editor text. Enter never inserts; Backspace directly after a parameter character
// removes the whole code group, also while the memory is full (the display would take the text after a half
// group for its missing digits);
// typed characters are refused while they would grow a full memory, when no slot byte can stand for them,
// and "_", "@" and "€" with firmware version 1.
KeyDecision decideKey(const EditorText& text, EditorSelection selection, Keystroke key, TypingContext context);

// Carries out a decision of `decideKey` for that key; returns the cursor position afterwards.
std::size_t applyKey(EditorText& text, const KeyDecision& decision, Keystroke key);

// Pasted text as the plain characters the editor takes: without line breaks and the characters typing
// refuses, cut to the free space (with the memory-full message) when it would overfill the memory.
struct PastedText {
  EditorText characters;
  std::optional<Message> message = std::nullopt;
};
PastedText pastedCharacters(std::u32string_view pasted, std::size_t replacedLength, TypingContext context);

}  // namespace lumivox
