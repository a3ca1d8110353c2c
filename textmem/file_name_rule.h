#pragma once

#include <string>
#include <string_view>

namespace lumivox {

// A file name typed into the save dialog holds only the ASCII letters, the digits and "_": no blanks, dots,
// umlauts or other signs.
bool isFileNameCharacter(char32_t c);

// Whether a key that types `typed` is refused as a whole: it types a printable character a file name may not
// hold. Control characters (Backspace, Delete, Enter, shortcuts) are the toolkit's editing keys.
bool refusesTypedText(std::u32string_view typed);

// `typed` (keys or pasted text) with every character dropped that a file name may not hold.
std::u32string fileNameCharacters(std::u32string_view typed);

// The part of a listed file's name before its first ".", the name the save dialog offers for it.
std::string_view nameBeforeFirstDot(std::string_view fileName);

}  // namespace lumivox
