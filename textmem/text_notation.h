#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/bytes.h"
#include "textmem/text_memory.h"

namespace lumivox {

// One slot written as a line of UTF-8 text, exactly and back again:
//   {A} .. {Z}   a control code by the letter of the editor's code panel; its parameter follows as plain
//                text, e.g. {S}3, {G}05 (graphic character 5), {Z}12:30
//   {Ä} {Ö} {Ü} {ä} {ö} {ü} {ß} {§} {€}   the nine letters in the display's own byte; plain Ä etc. are the
//                Windows-1252 bytes the editor writes
//   {xHH}        any other byte without a character of its own, in two hexadecimal digits
// Every other character stands for its Windows-1252 byte. [ \ ] { | } ~ are no characters of the sign (their
// bytes are its German letters), nor is a character the code page lacks.

// A refused text: the 1-based position of the character at fault and what is wrong.
struct NotationError {
  std::size_t position;
  std::string message;
};

// The bytes of a text, and for each byte the position of the character that gave it.
struct NotationParse {
  std::optional<Bytes> bytes = std::nullopt;
  std::vector<std::size_t> positions = {};
  std::optional<NotationError> error = std::nullopt;
};

// The notation of a slot's bytes.
std::string slotNotation(const Bytes& slot);
// The bytes of a text in the notation, or the first thing wrong in it.
NotationParse parseSlotNotation(std::string_view text);
// The error when the parsed text in `slot` no longer fits the text memory, naming the first character beyond it.
std::optional<NotationError> textMemoryOverflow(const Slots& slots, int slot, const NotationParse& text);

}  // namespace lumivox
