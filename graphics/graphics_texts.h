#pragma once

#include <string>

// The German texts of the graphic set, written once.
namespace lumivox::graphics_texts {

inline constexpr const char* GraphicSent = " Grafik wurde übertragen ";
inline constexpr const char* GraphicSentTitle = " M e l d u n g";
// Caption of the progress panel while the display memory is read for the graphic set.
inline constexpr const char* FetchPanelCaption = "Grafikspeicher holen";
// What the editor shows as the name of the active graphic set after a fetch.
inline constexpr const char* FetchedLabel = "Aus Anzeige geladen";

inline constexpr const char* FileErrorTitle = " F e h l e r !";

inline std::string fileNotReadable(const std::string& name) {
  return "Die Datei " + name + " kann nicht gelesen werden !";
}
inline std::string fileTooLarge(const std::string& name) {
  return "Die Datei " + name + " ist zu groß für einen Grafiksatz !";
}
inline std::string fileNotWritten(const std::string& name) {
  return "Die Datei " + name + " kann nicht geschrieben werden !";
}

}  // namespace lumivox::graphics_texts
