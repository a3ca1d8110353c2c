#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "common/message.h"
#include "textmem/editor_text.h"

namespace lumivox {

// The editor's content as a Rich Text Format document ("RTF.rtf"): one paragraph, each character in the
// format of its kind. Characters beyond ASCII are written as Unicode escapes with "?" for older readers.
std::string rtfDocument(const EditorText& text);

// Writes "RTF.rtf" in the data directory, atomically. The message when it could not be written; the old
// copy is then kept.
std::optional<Message> writeRtfCopy(const std::filesystem::path& dataDirectory, const EditorText& text);

}  // namespace lumivox
