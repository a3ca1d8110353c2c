#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lumivox {

// One sign the command line names: a COM number of the port map, or a device (or a server's address) directly.
struct SignChoice {
  std::optional<int> port;
  std::string device;  // when there is no port

  bool operator==(const SignChoice&) const = default;
};

// "COM 3", or the device.
std::string signName(const SignChoice& sign);

// The command line of lumivox-cli: global options, a command and its arguments.
struct CliOptions {
  std::filesystem::path dataDir;
  std::optional<int> port;
  std::optional<std::string> device;
  // The signs after the first --port or --device, in the order given; the command then runs on each of them.
  std::vector<SignChoice> furtherSigns;
  // Every COM number the port map of the data directory names.
  bool allSigns = false;
  // How many signs are worked on at once; all by default.
  std::optional<int> jobs;
  std::string baudText = "19200";
  std::string parityCode = "3";
  std::string dataBitsText = "8";
  std::string stopBitsText = "2";
  bool json = false;
  // Shows the progress of transfers even when standard error is no terminal.
  bool progress = false;
  // Only errors on the terminal: no countdown, progress or confirmation, so a cron job stays silent.
  bool quiet = false;
  // How late the serial adapter hands on received bytes, overriding what its driver tells.
  std::optional<int> adapterDelayMillis;
  // Where every byte over the line is written, for a support request; none by default.
  std::optional<std::filesystem::path> trace;
  std::string command;
  // The command's own words and options, in the order given; the command reads them.
  std::vector<std::string> arguments;

  bool severalSigns() const { return allSigns || !furtherSigns.empty(); }
};

struct CliParse {
  std::optional<CliOptions> options;
  std::string error;  // set when options is empty
};

// Parses argv after the program name; dataDir defaults to defaultDir.
CliParse parseCliOptions(const std::vector<std::string>& args, const std::filesystem::path& defaultDir);

// True for a global option that takes the word after it as its value.
bool takesValue(const std::string& option);

// The signs of --port and --device in the order given.
std::vector<SignChoice> namedSigns(const CliOptions& options);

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
    "                      Text N in der Simulation abspielen und die Bilder als PNG-Ordner oder GIF\n"
    "                      schreiben\n"
    "  show-texts DATEI.tsp [--slot N]  die Texte einer Textspeicherdatei zeigen, einer je Zeile\n"
    "                      (NN TEXT)\n"
    "  set-text DATEI.tsp --slot N TEXT|-  Text N schreiben (- liest ihn von der Standardeingabe);\n"
    "                      legt eine fehlende Datei an, eine leere (0 Bytes) gilt als leerer Textspeicher\n"
    "  Schreibweise der Texte: {A} bis {Z} Steuercode mit dem Buchstaben der Code-Tasten,\n"
    "  Parameter folgen als Text ({S}3, {G}05 Grafikzeichen 5, {Z}12:30); {Ä} {Ö} {Ü} {ä} {ö} {ü}\n"
    "  {ß} {§} {€} die Zeichen in der Codierung der Anzeige; {xHH} ein anderes Byte; sonst jedes\n"
    "  Zeichen als es selbst (Windows-1252)\n"
    "  Mit --verify lesen die send-Befehle den Speicher der Anzeige danach zurück und vergleichen ihn mit\n"
    "  dem Gesendeten; ein Unterschied ergibt Exit-Status 1 und nennt die erste abweichende Adresse.\n"
    "  backup DATEI.lvb    den ganzen Speicher der Anzeige (Texte, Grafik, Timer) mit Spaltenanzahl,\n"
    "                      Version und Datum in eine Sicherungsdatei schreiben\n"
    "  restore DATEI.lvb [--verify] [--force] [--only texts,graphics,timers]  eine Sicherung zur Anzeige\n"
    "                      zurückschreiben; eine andere Spaltenanzahl oder Version nur mit --force\n"
    "  show-backup DATEI.lvb  zeigen, was eine Sicherung enthält\n"
    "Optionen:\n"
    "  --data-dir DIR      Das Datenverzeichnis (Daten, Schnittstellenliste)\n"
    "  --port N            COM-Schnittstelle N (1 bis 16) über die Schnittstellenliste (Vorgabe: die in\n"
    "                      VA2000.ini gespeicherte Schnittstelle, sonst COM 1)\n"
    "  --device PFAD       Das Gerät direkt angeben, etwa /dev/ttyUSB0, oder einen Server im Netz als\n"
    "                      rfc2217://RECHNER:PORT oder tcp://RECHNER:PORT; --port und --device auch\n"
    "                      mehrfach: der Befehl läuft an jeder dieser Anzeigen, alle zugleich\n"
    "  --all               Den Befehl an jeder Anzeige ausführen, die ports.map im Datenverzeichnis\n"
    "                      nennt; {port} in einem Dateinamen steht für die Anzeige (COM3, dev_ttyUSB0)\n"
    "  --jobs N            Höchstens N Anzeigen zugleich (Vorgabe: alle)\n"
    "  --baud N            Baudrate (Vorgabe 19200)\n"
    "  --parity odd|even|none  Parität (Vorgabe none)\n"
    "  --data-bits N       Datenbits (Vorgabe 8)\n"
    "  --stop-bits N       Stoppbits (Vorgabe 2)\n"
    "  --adapter-delay-ms N  So lange darf der Schnittstellenadapter empfangene Bytes\n"
    "                      zurückhalten, 0 bis 1000 Millisekunden; jede Wartezeit auf die Anzeige wird\n"
    "                      darum verlängert (Vorgabe: der Wert des Treibers, sonst 100; an einem\n"
    "                      Pseudo-Terminal 250; über das Netz 250 und die doppelte beim Verbinden\n"
    "                      gemessene Umlaufzeit)\n"
    "  --trace DATEI       Jedes gesendete und empfangene Byte mit seiner Zeit in DATEI mitschreiben,\n"
    "                      für eine Anfrage beim Kundendienst (bei allen Befehlen außer render)\n"
    "  --json              Genau ein JSON-Objekt auf der Standardausgabe, bei Erfolg und Fehler;\n"
    "                      Meldungen und Fortschritt dann nur auf der Standardfehlerausgabe\n"
    "  --progress          Den Fortschritt der Übertragungen auch zeigen, wenn die\n"
    "                      Standardfehlerausgabe kein Terminal ist\n"
    "  --quiet             Nur Warnungen und Fehler ausgeben (kein Countdown, kein Fortschritt,\n"
    "                      keine Bestätigung)\n"
    "  -h, --help          Die Befehle und Optionen zeigen\n"
    "  --version           Die Versionsnummer zeigen\n"
    "Exit-Status: 0 erledigt, 1 die Anzeige antwortet nicht, die Übertragung schlug fehl oder die\n"
    "Gegenprobe fand einen Unterschied, 2 falscher Aufruf, eine Datei, die nicht gelesen oder\n"
    "geschrieben werden kann, oder ein abgewiesener Text (die Datei bleibt dann unverändert)\n";

}  // namespace lumivox
