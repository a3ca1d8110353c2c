#pragma once

#include <string>
#include <string_view>
#include <vector>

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
// One message for several files, as a folder that cannot be written refuses them all at once.
inline Message namedFilesNotWritten(const std::vector<std::string>& names) {
  if (names.size() == 1) return namedFileNotWritten(names.front());
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) list += i + 1 == names.size() ? " und " : ", ";
    list += names[i];
  }
  return {"Die Dateien " + list + " können nicht geschrieben werden !", std::string(errorTitle),
          MessageIcon::Critical};
}

}  // namespace lumivox::shared_texts
