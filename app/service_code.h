#pragma once

#include <string>
#include <string_view>

#include "common/message.h"
#include "common/shared_texts.h"

namespace lumivox {

// The service code word that unlocks the column-count window.
inline constexpr std::string_view ServiceCodeWord = "KROV";

inline const Message WrongCodeWord{"Codewort war Falsch!", std::string(shared_texts::plainErrorTitle),
                                   MessageIcon::Critical};
inline const Message ColumnCountRefused{"Die Spaltenanzahl muss eine Zahl von 0 bis 255 sein !",
                                        std::string(shared_texts::operatorErrorTitle), MessageIcon::Critical};

// The code buffer after one more typed character: the character upper-cased is appended.
std::string withTypedCodeCharacter(std::string buffer, char32_t typed);
// True when the buffer is the code word.
bool isServiceCodeWord(std::string_view buffer);

}  // namespace lumivox
