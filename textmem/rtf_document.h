#pragma once

#include <string>

#include "textmem/editor_text.h"

namespace lumivox {

// The editor's content as a Rich Text Format document ("RTF.rtf"): one paragraph, each character in the
// format of its kind. Characters beyond ASCII are written as Unicode escapes with "?" for older readers.
std::string rtfDocument(const EditorText& text);

}  // namespace lumivox
