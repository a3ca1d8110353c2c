#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lumivox {

// The command line of lumivox-cli: global options, a command and its arguments.
struct CliOptions {
  std::filesystem::path dataDir;
  std::optional<int> port;
  std::optional<std::string> device;
  std::string baudText = "19200";
  std::string parityCode = "3";
  std::string dataBitsText = "8";
  std::string stopBitsText = "2";
  bool json = false;
  // Only errors on the terminal: no countdown, progress or confirmation, so a cron job stays silent.
  bool quiet = false;
  // How late the serial adapter hands on received bytes, overriding what its driver tells.
  std::optional<int> adapterDelayMillis;
  // Where every byte over the line is written, for a support request; none by default.
  std::optional<std::filesystem::path> trace;
  std::string command;
  // The command's own words and options, in the order given; the command reads them.
  std::vector<std::string> arguments;
};

struct CliParse {
  std::optional<CliOptions> options;
  std::string error;  // set when options is empty
};

// Parses argv after the program name; dataDir defaults to defaultDir.
CliParse parseCliOptions(const std::vector<std::string>& args, const std::filesystem::path& defaultDir);

inline constexpr const char* CliUsage =
    "Aufruf: lumivox-cli [Optionen] BEFEHL\n"
    "Befehle:\n"
    "  search              Anzeige an den Schnittstellen COM 1 bis 16 suchen\n"
    "  status              Status der Anzeige abfragen\n"
    "  send-texts DATEI [--verify]  Texte einer Textspeicherdatei (*.tsp) zur Anzeige senden\n"
    "  fetch-texts DATEI   Texte aus der Anzeige holen und als Textspeicherdatei speichern\n"
    "  send-graphics DATEI [--verify]  Grafiksatz (*.dgr, *.dgs) zur Anzeige senden\n"
    "  fetch-graphics DATEI  Grafiksatz aus der Anzeige holen und speichern\n"
    "  send-timers DATEI [--verify]  Timertabelle zur Anzeige senden\n"
    "  fetch-timers DATEI  Timertabelle aus der Anzeige holen und speichern\n"
    "  set-time [--at \"JJJJ-MM-TT HH:MM:SS\"]  Datum und Zeit der Anzeige setzen (Vorgabe: Rechnerzeit)\n"
    "  activate N          Textspeicher N (0 bis 50) aktivieren\n"
    "  set-columns N --code CODEWORT  Spaltenanzahl der Anzeige einstellen (löscht alle Timer)\n"
    "  reset --yes         Anzeige in den Ur-Zustand versetzen\n"
    "  render DATEI.tsp --slot N --out PFAD [--columns N] [--size 1|2|3] [--graphics DATEI.dgr]\n"
    "         [--passes N] [--speed-text V] [--speed-effect V] [--stop-on-question] [--real-time]\n"
    "                      Text N in der Simulation abspielen und die Bilder als PNG-Ordner oder GIF schreiben\n"
    "  show-texts DATEI.tsp [--slot N]  die Texte einer Textspeicherdatei zeigen, einer je Zeile (NN TEXT)\n"
    "  set-text DATEI.tsp --slot N TEXT|-  Text N schreiben (- liest ihn von der Standardeingabe); legt eine\n"
    "                      fehlende Datei an, eine leere (0 Bytes) gilt als leerer Textspeicher\n"
    "  Schreibweise der Texte: {A} bis {Z} Steuercode mit dem Buchstaben der Code-Tasten, Parameter folgen\n"
    "  als Text ({S}3, {G}05 Grafikzeichen 5, {Z}12:30); {Ä} {Ö} {Ü} {ä} {ö} {ü} {ß} {§} {€} die Zeichen in\n"
    "  der Codierung der Anzeige; {xHH} ein anderes Byte; sonst jedes Zeichen als es selbst (Windows-1252)\n"
    "  Mit --verify lesen die send-Befehle den Speicher der Anzeige danach zurück und vergleichen ihn mit\n"
    "  dem Gesendeten; ein Unterschied ergibt Exit-Status 1 und nennt die erste abweichende Adresse.\n"
    "  backup DATEI.lvb    den ganzen Speicher der Anzeige (Texte, Grafik, Timer) mit Spaltenanzahl,\n"
    "                      Version und Datum in eine Sicherungsdatei schreiben\n"
    "  restore DATEI.lvb [--verify] [--force] [--only texts,graphics,timers]  eine Sicherung zur Anzeige\n"
    "                      zurückschreiben; eine andere Spaltenanzahl oder Version nur mit --force\n"
    "  show-backup DATEI.lvb  zeigen, was eine Sicherung enthält\n"
    "Optionen:\n"
    "  --data-dir DIR      Programmverzeichnis (Daten, Schnittstellenliste)\n"
    "  --port N            COM-Schnittstelle N (1 bis 16) über die Schnittstellenliste (Vorgabe: die in\n"
    "                      VA2000.ini gespeicherte Schnittstelle, sonst COM 1)\n"
    "  --device PATH       Gerät direkt angeben, oder einen Server im Netz: rfc2217://RECHNER:PORT,\n"
    "                      tcp://RECHNER:PORT\n"
    "  --baud N            Baudrate (Vorgabe 19200)\n"
    "  --parity odd|even|none  Parität (Vorgabe none)\n"
    "  --data-bits N       Datenbits (Vorgabe 8)\n"
    "  --stop-bits N       Stopbits (Vorgabe 2)\n"
    "  --adapter-delay-ms N  so lange darf der Schnittstellenadapter empfangene Bytes zurückhalten; jede\n"
    "                      Wartezeit auf die Anzeige wird darum verlängert (Vorgabe: der Wert des Treibers,\n"
    "                      sonst 100)\n"
    "  --trace DATEI       jedes gesendete und empfangene Byte mit Zeit in DATEI mitschreiben (für eine\n"
    "                      Anfrage beim Kundendienst)\n"
    "  --json              Ergebnis als JSON-Objekt\n"
    "  --quiet             nur Fehler ausgeben (kein Countdown, kein Fortschritt, keine Bestätigung)\n"
    "  --help              diese Hilfe\n"
    "  --version           Versionsnummer\n"
    "Exit-Status: 0 erledigt, 1 die Anzeige antwortet nicht, die Übertragung schlug fehl oder die\n"
    "Gegenprobe fand einen Unterschied, 2 falscher Aufruf, eine Datei, die nicht gelesen oder\n"
    "geschrieben werden kann, oder ein abgewiesener Text (die Datei bleibt dann unverändert)\n";

}  // namespace lumivox
