#pragma once

// The German texts of the display link, written once.
namespace lumivox::link_texts {

inline constexpr const char* TransferError = " Fehler in der Datenübertragung !";
inline constexpr const char* TransferErrorTitle = " Ein Problem";
inline constexpr const char* CountdownSuffix = " Sekunden muß nun gewartet werden !";

inline constexpr const char* SearchingPrefix = "suche Lumivox an Com";
inline constexpr const char* NoDisplayFound =
    "Es wurde keine Anzeige gefunden !\r\nEs wird eingestellt : Lumivox mit 95 Spalten";
inline constexpr const char* NoDisplayFoundTitle = "Hinweis !!!!";

inline constexpr const char* DateTimeSent = " Datum und Zeit wurde übertragen !";
inline constexpr const char* ActiveTextMemoryPrefix = "Zur Zeit aktiver Textspeicher =";
inline constexpr const char* ActivatedPrefix = "Textspeicher ";
inline constexpr const char* ActivatedSuffix = " wurde aktiviert !";

inline constexpr const char* ResetQuestion =
    "Achtung  !\r\n\r\nDiese Funktion löscht alle Informationen in der LUMIVOX\r\n"
    "Die LUMIVOX wird in den Ur-Zustand versetzt !\r\n\r\nF u n k t i o n   a u s f ü h r e n  ?";
inline constexpr const char* ResetQuestionTitle = " G e f ä h r l i c h e  F u n k t i o n";
inline constexpr const char* ResetSureQuestion = " Sind Sie wirklich sicher ?";
inline constexpr const char* ResetSureQuestionTitle = "  LÖSCHEN ?  ";

}  // namespace lumivox::link_texts
