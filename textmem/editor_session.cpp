/*
 * Keeps the editor copy rt1 and the text memory in step. ret_rt1 writes rt1 back into currentSlot
 * and showSlot reloads it, so switching and saving call ret_rt1 before anything else.
 * replaceAllSlots and openEditorSession replace the memory first and then reload rt1 from it.
 */
#include "textmem/editor_session.h"

#include "textmem/text_files.h"

namespace lumivox {

EditorSession openEditorSession(const std::filesystem::path& dataDirectory, std::int32_t storedSlot) {
  EditorSession session;
  session.memory.replaceAll(readTeRet(dataDirectory));
  // A stored number outside the slot range falls back to slot 0 before showSlot sees it.
  session.currentSlot = isSlotNumber(storedSlot) ? storedSlot : 0;
  showSlot(session, session.currentSlot);
  return session;
}

void ret_rt1(EditorSession& session) { session.memory.setSlot(session.currentSlot, editorToSlot(session.rt1)); }

void showSlot(EditorSession& session, int slot) {
  session.rt1 = slotToEditor(session.memory.slot(slot));
  session.cursor = 0;
}

EditorText neu_rt2(const Bytes& text) { return slotToEditor(text); }

bool switchSlot(EditorSession& session, int chosen) {
  if (!isSlotNumber(chosen)) return false;
  // This runs before currentSlot changes, because ret_rt1 writes to whichever slot currentSlot
  // names.
  ret_rt1(session);
  session.currentSlot = chosen;
  showSlot(session, chosen);
  return true;
}

void replaceAllSlots(EditorSession& session, Slots slots) {
  // There is no ret_rt1 here, so unsaved edits in rt1 are dropped along with the old slots.
  session.memory.replaceAll(std::move(slots));
  session.currentSlot = 0;
  showSlot(session, 0);
}

std::optional<Message> textspeicher_retten(EditorSession& session,
                                                     const std::filesystem::path& dataDirectory) {
  ret_rt1(session);
  return writeTeRet(dataDirectory, session.memory.slots());
}

std::int64_t lengthFigure(const EditorSession& session) { return static_cast<std::int64_t>(session.rt1.size()); }

// Because the caller passes the window's live length rather than rt1's, the figure follows typing
// that rt1 has not received yet.
std::int64_t freeFigure(const EditorSession& session, std::size_t editorLength) {
  return textCapacity - session.memory.alle_ts(session.currentSlot, editorLength);
}

}  // namespace lumivox
