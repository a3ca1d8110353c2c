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

inline constexpr TextMemoryMessage tooLongToSend{
    "Die Texte sind zusammen länger als der Textspeicher der Anzeige (6912 Zeichen) ! "
    "Bitte kürzen Sie die Texte, es wurde nichts übertragen.",
    "Hinweis", MessageIcon::Warning};
inline constexpr TextMemoryMessage textsSent{" Textspeicher wurde übertragen ", " M e l d u n g",
                                             MessageIcon::Information};
inline constexpr std::string_view sendCaption = "Texte zur Anzeige übertragen";
inline constexpr std::string_view fetchCaption = "Textpeicher holen";
inline constexpr std::string_view fetchedLabel = "Aus Anzeige geladen";

inline constexpr TextMemoryMessage fileNotReadable{
    "Die Datei kann nicht gelesen werden !", errorTitle, MessageIcon::Critical};
inline constexpr TextMemoryMessage notATextMemoryFile{
    "Die Datei ist keine Textspeicherdatei !", errorTitle, MessageIcon::Critical};
inline constexpr TextMemoryMessage fileTooLarge{
    "Die Datei ist zu groß für einen Textspeicher !", errorTitle, MessageIcon::Critical};
inline constexpr TextMemoryMessage fileNotWritten{
    "Die Datei kann nicht geschrieben werden !", errorTitle, MessageIcon::Critical};

// Labels under the code buttons, named by code letter.
namespace codeLabels {
inline constexpr std::string_view A = "Breitschrift aus";
inline constexpr std::string_view B = "Blinken ";
inline constexpr std::string_view C = "Schließen";
inline constexpr std::string_view D = "Datum einfügen";
inline constexpr std::string_view E = "Einschießen";
inline constexpr std::string_view G = "Grafikzeichen einfügen";
inline constexpr std::string_view H = "Effektstern";
inline constexpr std::string_view I = "Einspringen";
inline constexpr std::string_view L = "Rieseleffekt";
inline constexpr std::string_view M = "Zeit einfügen mit Sekunden";
inline constexpr std::string_view N = "Entfalten";
inline constexpr std::string_view P = "Pause";
inline constexpr std::string_view R = "Breitschrift ein";
inline constexpr std::string_view S = "Tempo";
inline constexpr std::string_view U = "Helligkeit";
inline constexpr std::string_view V = "Vertikal rollen";
inline constexpr std::string_view W = "Wischen";
inline constexpr std::string_view X = "Speicherkopplung";
inline constexpr std::string_view Z = "Zeit einfügen";
}  // namespace codeLabels

}  // namespace texts

}  // namespace lumivox
