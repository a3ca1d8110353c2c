#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "common/host.h"
#include "textmem/editor_text.h"
#include "textmem/texts.h"

namespace lumivox {

// What the operator chose: a code letter and, for S and U (1..5), G (0..31) and X (0..50), the value picked
// from the list or the graphic picker; no value stands for the list's empty entry.
struct CodeChoice {
  char32_t letter;
  std::optional<int> value;
};

// What a code's parameters depend on besides the choice.
struct InsertionContext {
  int currentSlot;
  WallTime now;              // the moment of insertion, for D, Z and M
  std::int64_t freeBytes;    // free figure of the text memory before the insertion
};

// The characters to insert, or nothing; a refusal comes with the message to show.
struct CodeGroup {
  EditorText characters;
  std::optional<Message> refusal = std::nullopt;
};

// The code letter and its parameter characters. Empty without a message for the empty list entry, a value
// outside its list or a character that is no code letter; refused with a message for a memory coupling to
// `currentSlot` and for a group that does not fit into the free space.
CodeGroup codeGroup(const CodeChoice& choice, const InsertionContext& context);

struct InsertionResult {
  std::size_t cursor;                         // directly after the inserted group, or unchanged
  std::optional<Message> refusal = std::nullopt;
};

// Inserts the group of `codeGroup` at the cursor (a cursor past the end counts as the end); a selection is
// not replaced, the caller collapses it to the cursor first.
InsertionResult insertCode(EditorText& text, std::size_t cursor, const CodeChoice& choice,
                           const InsertionContext& context);

}  // namespace lumivox
