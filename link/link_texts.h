/*
 * Holds the German texts of the display link, in one place. Fixed messages are inline constants.
 * activated and traceFileNotWritten build theirs from a number or a path. Each Message holds the
 * text, a title and an icon. Line breaks inside a text are written as "\r\n".
 */
#pragma once

#include <string>
#include <string_view>

#include "common/message.h"
#include "common/shared_texts.h"

// The German texts of the display link, each written once.
namespace lumivox::link_texts {

inline const Message transferError{" Fehler in der Datenübertragung !", " Ein Problem", MessageIcon::Critical};
// Follows a number of seconds, so it begins with a blank.
inline constexpr std::string_view countdownSuffix = " Sekunden muß nun gewartet werden !";

// searchDisplay appends a blank and the port number: "suche Lumivox an Com 3".
inline constexpr std::string_view searchingPrefix = "suche Lumivox an Com";
inline const Message noDisplayFound{
    "Es wurde keine Anzeige gefunden !\r\nEs wird eingestellt : Lumivox mit 95 Spalten", "Hinweis !!!!",
    MessageIcon::Information};

inline const Message dateTimeSent{" Datum und Zeit wurde übertragen !", "", MessageIcon::Information};
inline constexpr std::string_view activeTextMemoryPrefix = "Zur Zeit aktiver Textspeicher =";
// activated(3) gives "Textspeicher 3 wurde aktiviert !" with no title.
inline Message activated(int textMemory) {
  return {"Textspeicher " + std::to_string(textMemory) + " wurde aktiviert !", "", MessageIcon::Information};
}

// The first of the two questions factoryReset asks; answering No to either one sends nothing.
inline const Message resetQuestion{
    "Achtung  !\r\n\r\nDiese Funktion löscht alle Informationen in der LUMIVOX\r\n"
    "Die LUMIVOX wird in den Ur-Zustand versetzt !\r\n\r\nF u n k t i o n   a u s f ü h r e n  ?",
    " G e f ä h r l i c h e  F u n k t i o n", MessageIcon::Question};
inline const Message resetSureQuestion{" Sind Sie wirklich sicher ?", "  LÖSCHEN ?  ", MessageIcon::Question};

// --trace FILE of the programs, when FILE cannot be written.
inline Message traceFileNotWritten(const std::string& path) {
  // The title comes from the shared texts, so this box carries the same title as other error
  // boxes.
  return {"Die Mitschnittdatei " + path + " kann nicht geschrieben werden !", std::string(shared_texts::errorTitle),
          MessageIcon::Critical};
}

}  // namespace lumivox::link_texts
