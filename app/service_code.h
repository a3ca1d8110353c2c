#pragma once

#include <string>
#include <string_view>

#include "common/shared_texts.h"

namespace lumivox {

// The service code word that unlocks the column-count window.
inline constexpr std::string_view ServiceCodeWord = "KROV";

inline constexpr std::string_view WrongCodeWordText = "Codewort war Falsch!";
inline constexpr std::string_view WrongCodeWordTitle = shared_texts::plainErrorTitle;
inline constexpr std::string_view ColumnCountRefusedText = "Die Spaltenanzahl muss eine Zahl von 0 bis 255 sein !";
inline constexpr std::string_view ColumnCountRefusedTitle = shared_texts::operatorErrorTitle;

// The code buffer after one more typed character: the character upper-cased is appended.
std::string withTypedCodeCharacter(std::string buffer, char32_t typed);
// True when the buffer is the code word.
bool isServiceCodeWord(std::string_view buffer);

}  // namespace lumivox
