#pragma once

#include <functional>
#include <string_view>

#include "app/program_model.h"
#include "common/host.h"
#include "common/message.h"
#include "textmem/editor_session.h"

namespace lumivox {

// Asked when closing the editor could not store the texts in te.ret: they would then be kept nowhere.
inline constexpr std::string_view teRetNotWrittenQuestion =
    "Die Texte konnten nicht in te.ret gesichert werden. Editor trotzdem schließen ? Texte, die nicht mit "
    "\"Speichern unter\" gesichert wurden, gehen dabei verloren.";

// Closing the editor with the window's text and cursor in `session`: the RTF copy (a failure is told through
// `tell`), te.ret, and the cursor in its record. When te.ret cannot be written the operator is asked whether
// to close anyway; false, with the cursor not stored, when the editor stays open.
bool leaveEditor(Host& host, ProgramModel& model, EditorSession& session,
                 const std::function<void(const Message&)>& tell);

}  // namespace lumivox
