#pragma once

#include <string>
#include <string_view>

namespace lumivox {

// Windows-1252 bytes as UTF-8 text.
std::string utf8FromWindows1252(std::string_view bytes);
// UTF-8 text as Windows-1252 bytes; a character the code page lacks, and every broken UTF-8 sequence, gives "?".
std::string windows1252FromUtf8(std::string_view text);

}  // namespace lumivox
