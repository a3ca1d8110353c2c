#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumivox {

// The one conversion between Windows-1252, the code page of the system's files, and UTF-8, the text of the
// program's windows and messages.

// The character of a Windows-1252 byte; the five unassigned bytes map to the C1 controls of the same code.
char32_t windows1252ToUnicode(std::uint8_t byte);
// The Windows-1252 byte of a character, nothing when the code page has no such character.
std::optional<std::uint8_t> unicodeToWindows1252(char32_t character);

// The UTF-8 character at `at`, moving past it; nothing for a broken sequence, `at` then unmoved.
std::optional<char32_t> nextUtf8Character(std::string_view text, std::size_t& at);

// Windows-1252 bytes as UTF-8 text.
std::string utf8FromWindows1252(std::string_view bytes);
// UTF-8 text as Windows-1252 bytes; a character the code page lacks, and every broken UTF-8 sequence, gives "?".
std::string windows1252FromUtf8(std::string_view text);

}  // namespace lumivox
