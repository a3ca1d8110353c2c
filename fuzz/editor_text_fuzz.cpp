// The editor conversions: slot bytes of any content into editor characters, and editor characters of any
// content (as pasted or typed) back into slot bytes.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_input.h"
#include "textmem/char_maps.h"
#include "textmem/control_codes.h"
#include "textmem/editor_text.h"

using namespace lumivox;

namespace {

// A slot shown and saved again: codes 10 to 15 are gone, German letters in display form, all else the same.
void checkSlotRoundTrip(const Bytes& slot) {
  EditorText shown = slotToEditor(slot);
  Bytes expected;
  for (const std::uint8_t byte : slot) {
    if (byte >= 0x20) {
      expected.push_back(DisplayCharMap::toDisplayForm(byte));
    } else if (controlCodeForByte(byte) != nullptr) {
      expected.push_back(byte);
    }
  }
  const EditorText before = shown;
  fuzz::require(editorToSlot(shown) == expected);
  fuzz::require(shown == before);
}

// Characters a slot cannot hold are dropped, the rest become one byte each, and a second round changes nothing.
void checkEditorRoundTrip(EditorText text) {
  const Bytes slot = editorToSlot(text);
  fuzz::require(slot.size() == text.size());
  for (const EditorChar& c : text) {
    if (c.kind == CharKind::CodeLetter) fuzz::require(controlCodeForLetter(c.character) != nullptr);
    else fuzz::require(textByteOf(c.character).has_value());
  }
  EditorText again = text;
  fuzz::require(editorToSlot(again) == slot && again == text);
  EditorText reshown = slotToEditor(slot);
  fuzz::require(editorToSlot(reshown) == slot);
}

EditorText editorTextOf(fuzz::FuzzInput& input) {
  EditorText text;
  while (!input.empty()) {
    const std::uint8_t head = input.byte();
    // Mostly characters of the first pages, where the code page and the code letters lie; now and then any code.
    char32_t character = input.word();
    if (head & 0x80) character = character << 8 | input.byte();
    else if (head & 0x40) character &= 0x3FF;
    else character &= 0xFF;
    text.push_back({character, static_cast<CharKind>(head % 3)});
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  checkSlotRoundTrip(Bytes(data, data + size));
  fuzz::FuzzInput input(data, size);
  checkEditorRoundTrip(editorTextOf(input));
  return 0;
}
