#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "render/render_run.h"

namespace lumivox {

// What `lumivox-cli render` plays and where it writes the frames: the run's settings and its files.
struct RenderOptions : RenderSettings {
  std::filesystem::path textFile;  // the text memory file (*.tsp)
  std::optional<std::filesystem::path> graphicsFile;
  bool realTime = false;      // wait in real time (to watch the pacing), not on simulated time
  std::filesystem::path out;  // a ".gif" file, else a folder of PNG files
};

struct RenderParse {
  std::optional<RenderOptions> options;
  std::string error;  // German, set when options is empty
};

// Reads the words after the command: FILE.tsp and the options.
RenderParse parseRenderArguments(const std::vector<std::string>& arguments);

inline constexpr const char* RenderUsage =
    "Aufruf: lumivox-cli [--data-dir DIR] render DATEI.tsp --out AUSGABE [Optionen]\n"
    "  --out PFAD           Ordner für PNG-Bilder, oder eine Datei mit der Endung .gif\n"
    "  --slot N             Textspeicher 0 bis 50 (Vorgabe 0), mit seinen Speicherkopplungen\n"
    "  --columns N          Spalten der Anzeige, 8 bis 255 (Vorgabe 80)\n"
    "  --size 1|2|3         Darstellungsgröße (Vorgabe die größte für die Spaltenzahl)\n"
    "  --graphics DATEI     Grafiksatz (Vorgabe VA2000.DGR im Datenverzeichnis)\n"
    "  --passes N           Durchläufe (Vorgabe 1)\n"
    "  --speed-text V       Stellung des Reglers Laufschrift-Geschwindigkeit, 0 bis 20000 (Vorgabe 0)\n"
    "  --speed-effect V     Stellung des Reglers Effekt-Geschwindigkeit, 0 bis 250000 (Vorgabe 0)\n"
    "  --stop-on-question   Fragen mit Nein beantworten (sonst Ja: weiter mit Laufschrift)\n"
    "  --real-time          in Echtzeit abspielen statt in simulierter Zeit\n";

}  // namespace lumivox
