/*
 * Closes the editor: writes the RTF copy, then te.ret, and stores the cursor only once closing
 * goes ahead.
 */
#include "app/editor_close.h"

#include "textmem/rtf_document.h"

namespace lumivox {

bool leaveEditor(Host& host, ProgramModel& model, EditorSession& session,
                 const std::function<void(const Message&)>& tell) {
  const std::filesystem::path& dataDirectory = model.files().appPath;
  // An RTF failure is only reported; it never keeps the editor open.
  if (const auto message = writeRtfCopy(dataDirectory, session.rt1)) tell(*message);
  if (const auto message = textspeicher_retten(session, dataDirectory)) {
    if (!ask(host, {std::string(teRetNotWrittenQuestion), message->title, MessageIcon::Warning})) return false;
  }
  model.storeCursor(session.cursor);
  return true;
}

}  // namespace lumivox
