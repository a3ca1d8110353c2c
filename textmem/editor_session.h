#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "common/bytes.h"
#include "textmem/editor_text.h"
#include "textmem/text_memory.h"
#include "textmem/texts.h"

namespace lumivox {

// The text memory while the editor window is open: the 51 slots, the slot shown, and the editor `rt1`,
// which is the live copy of that slot. The window mirrors `rt1` and `cursor` in its rich-text box.
struct EditorSession {
  TextMemory memory;
  int currentSlot = 0;
  EditorText rt1;
  std::size_t cursor = 0;
};

// The session as the editor opens: slots from te.ret in the data directory, `storedSlot` (record 11) shown,
// or slot 0 when the stored number is no slot number.
EditorSession openEditorSession(const std::filesystem::path& dataDirectory, std::int32_t storedSlot);

// Converts `rt1` into slot `currentSlot`, demoting underlined non-letters in `rt1` as well.
void ret_rt1(EditorSession& session);
// Fills `rt1` from the slot's bytes; cursor to 0. Throws std::out_of_range for numbers outside 0..50.
void showSlot(EditorSession& session, int slot);
// The editor form of a byte string, for the simulation's `Rt2`.
EditorText neu_rt2(const Bytes& text);

// Saves `rt1` into the old slot and shows `chosen`; false and nothing changed for numbers outside 0..50.
// The caller stores the number in record 11.
bool switchSlot(EditorSession& session, int chosen);
// Replaces all slots (a text memory file read or a fetch) and shows slot 0.
void replaceAllSlots(EditorSession& session, Slots slots);
// `ret_rt1`, then writes te.ret in the data directory; the message when it could not be written.
std::optional<Message> textspeicher_retten(EditorSession& session,
                                                     const std::filesystem::path& dataDirectory);

// "aktuelle Textlänge :": the characters in the editor.
std::int64_t lengthFigure(const EditorSession& session);
// "Freier Textspeicherplatz :": capacity minus `alle_ts` of the current slot with the editor's length (the
// window's live text may be ahead of `rt1`); negative when over-full.
std::int64_t freeFigure(const EditorSession& session, std::size_t editorLength);

}  // namespace lumivox
