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

}  // namespace lumivox::link_texts
