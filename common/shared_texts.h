#pragma once

#include <string>
#include <string_view>

#include "common/message.h"

// The German texts that more than one subsystem shows, each written once.
namespace lumivox::shared_texts {

inline constexpr std::string_view errorTitle = " F e h l e r !";
inline constexpr std::string_view operatorErrorTitle = " B e d i e n u n g s f e h l e r !";
inline constexpr std::string_view noticeTitle = " M e l d u n g";
inline constexpr std::string_view hintTitle = "Hinweis";
inline constexpr std::string_view plainErrorTitle = "Fehler";
// What the editors show as the source of what was just fetched from the display.
inline constexpr std::string_view fetchedFromDisplay = "Aus Anzeige geladen";

inline Message namedFileNotReadable(const std::string& name) {
  return {"Die Datei " + name + " kann nicht gelesen werden !", std::string(errorTitle), MessageIcon::Critical};
}
inline Message namedFileNotWritten(const std::string& name) {
  return {"Die Datei " + name + " kann nicht geschrieben werden !", std::string(errorTitle), MessageIcon::Critical};
}

}  // namespace lumivox::shared_texts
