#pragma once

#include <string_view>

#include "common/host.h"

namespace lumivox {

// A message box the caller shows; the logic never shows it itself. Texts are UTF-8, blanks included.
struct TextMemoryMessage {
  std::string_view text;
  std::string_view title;
  MessageIcon icon = MessageIcon::None;
  bool helpButton = false;

  friend bool operator==(const TextMemoryMessage&, const TextMemoryMessage&) = default;
};

// The German texts of the text memory subsystem, each written once.
namespace texts {

inline constexpr std::string_view operatorErrorTitle = " B e d i e n u n g s f e h l e r !";
inline constexpr std::string_view errorTitle = " F e h l e r !";

inline constexpr TextMemoryMessage implausibleSlotReference{
    "Unplausibler Speicherbezug !", operatorErrorTitle, MessageIcon::Critical, true};
inline constexpr TextMemoryMessage memoryFull{"Textspeicher voll !", "Hinweis", MessageIcon::Warning};

inline constexpr TextMemoryMessage fileNotReadable{
    "Die Datei kann nicht gelesen werden !", errorTitle, MessageIcon::Critical};
inline constexpr TextMemoryMessage notATextMemoryFile{
    "Die Datei ist keine Textspeicherdatei !", errorTitle, MessageIcon::Critical};
inline constexpr TextMemoryMessage fileTooLarge{
    "Die Datei ist zu groß für einen Textspeicher !", errorTitle, MessageIcon::Critical};
inline constexpr TextMemoryMessage fileNotWritten{
    "Die Datei kann nicht geschrieben werden !", errorTitle, MessageIcon::Critical};

}  // namespace texts

}  // namespace lumivox
