/*
 * Parses the emulator's command line into EmuOptions. Each option name maps to a setter in a table
 * built once. The parser takes a value either after "=" in the same argument or from the next
 * argument. The first problem stops parsing, with an error that names the option and the rejected
 * value. emuUsage builds the help text from heading and description pairs through helpEntry.
 */
#include "emu_options.h"

#include <charconv>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "common/help_columns.h"
#include "emulator/fault_text.h"
#include "link/port_map.h"

namespace lumivox {

namespace {

// The whole text must be a decimal number within [low, high]. Because ptr must reach the end,
// "12x" is rejected, and so is "0x10", which stops at 'x'. A leading "+" and any blanks fail in
// from_chars. A number too large for long long gives an error code and is rejected.
std::optional<long long> parseInteger(const std::string& text, long long low, long long high) {
  long long value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || value < low || value > high) return std::nullopt;
  return value;
}

using Setter = std::function<std::string(EmuOptions&, const std::string&)>;

// Wraps a range check and an apply step into a Setter. An empty returned string means accepted;
// otherwise the string is the reason, which states the allowed range.
Setter integer(long long low, long long high, std::function<void(EmuOptions&, long long)> apply) {
  return [=](EmuOptions& options, const std::string& text) -> std::string {
    const auto value = parseInteger(text, low, high);
    if (!value) return "erwartet eine ganze Zahl von " + std::to_string(low) + " bis " + std::to_string(high);
    apply(options, *value);
    return {};
  };
}

// The function-local static table is built on the first call and shared afterwards. Lookups match
// the exact name, "--" included.
const std::map<std::string, Setter>& setters() {
  static const std::map<std::string, Setter> table{
      {"--columns", integer(1, 255,
                            [](EmuOptions& o, long long v) {
                              o.config.columns = static_cast<std::uint8_t>(v);
                              // Marks the column count as explicit, so that loadMemory sets it
                              // again after a memory file has been loaded.
                              o.columnsGiven = true;
                            })},
      {"--firmware", integer(0, 255, [](EmuOptions& o, long long v) { o.config.firmwareVersion = static_cast<std::uint8_t>(v); })},
      {"--active", integer(0, 50, [](EmuOptions& o, long long v) { o.config.activeTextMemory = static_cast<std::uint8_t>(v); })},
      {"--com", integer(PortMap::firstPort, PortMap::lastPort, [](EmuOptions& o, long long v) { o.comPort = static_cast<int>(v); })},
      {"--baud", integer(300, 460800, [](EmuOptions& o, long long v) { o.config.line.baud = static_cast<int>(v); })},
      {"--data-bits", integer(5, 8, [](EmuOptions& o, long long v) { o.config.line.dataBits = static_cast<int>(v); })},
      {"--stop-bits", integer(1, 2, [](EmuOptions& o, long long v) { o.config.line.stopBits = static_cast<int>(v); })},
      {"--busy-ms", integer(0, 600'000, [](EmuOptions& o, long long v) { o.config.shortBusyMicros = v * 1000; })},
      {"--text-busy-ms", integer(0, 600'000, [](EmuOptions& o, long long v) { o.config.textStoreBusyMicros = v * 1000; })},
      {"--reaction-us", integer(0, 10'000'000, [](EmuOptions& o, long long v) { o.config.reactionMicros = v; })},
      {"--timeout-ms", integer(1, 600'000, [](EmuOptions& o, long long v) { o.config.commandTimeoutMicros = v * 1000; })},
      {"--latency-ms", integer(0, 1000, [](EmuOptions& o, long long v) {
         // The value is given in milliseconds and stored in microseconds, so 1000 ms becomes
         // 1000000.
         o.config.lineConditions.adapterLatencyMicros = v * 1000;
       })},
      {"--stall-ms",
       [](EmuOptions& o, const std::string& text) -> std::string {
         // The first ",every=" splits the value, and comma + 7 skips those seven characters. For
         // "20,every=512" the pause is "20" (20000 µs) and every is "512".
         const auto comma = text.find(",every=");
         if (comma == std::string::npos) return "erwartet N,every=K";
         const auto pause = parseInteger(text.substr(0, comma), 1, 60'000);
         const auto every = parseInteger(text.substr(comma + 7), 1, 1'000'000);
         // Both parts must parse completely, so "20 ,every=5" fails because of the blank before
         // the comma.
         if (!pause || !every) return "erwartet N,every=K mit N von 1 bis 60000 und K von 1 bis 1000000";
         o.config.lineConditions.stallMicros = *pause * 1000;
         o.config.lineConditions.stallEveryBytes = static_cast<int>(*every);
         return {};
       }},
      {"--parity",
       [](EmuOptions& o, const std::string& text) -> std::string {
         // Only the single capital letters N, E and O are accepted, and the letter itself is
         // stored.
         if (text != "N" && text != "E" && text != "O") return "erwartet N, E oder O";
         o.config.line.parity = text[0];
         return {};
       }},
      {"--memory",
       [](EmuOptions& o, const std::string& text) -> std::string {
         // Catches "--memory=", whose split leaves an empty value.
         if (text.empty()) return "erwartet einen Dateinamen";
         o.memoryFile = text;
         return {};
       }},
      {"--link",
       [](EmuOptions& o, const std::string& text) -> std::string {
         if (text.empty()) return "erwartet einen Pfad";
         o.linkPath = text;
         return {};
       }},
      {"--data-dir",
       [](EmuOptions& o, const std::string& text) -> std::string {
         if (text.empty()) return "erwartet ein Verzeichnis";
         o.dataDir = text;
         return {};
       }},
      {"--fault",
       [](EmuOptions& o, const std::string& text) -> std::string {
         // parseFaultText gives either a fault or an error, and the error is passed on as the
         // problem. Each repeated --fault is added to the list, while every other option simply
         // overwrites its earlier value.
         const FaultText parsed = parseFaultText(text);
         if (!parsed.fault) return parsed.error;
         o.faults.push_back(*parsed.fault);
         return {};
       }},
  };
  return table;
}

}  // namespace

EmuCommandLine parseEmuOptions(const std::vector<std::string>& arguments) {
  EmuCommandLine result;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string name = arguments[i];
    std::optional<std::string> value;
    // Only an argument that starts with "--" is split, and it is split at the first "=". So
    // "--stall-ms=20,every=5" gives the name "--stall-ms" and the value "20,every=5".
    if (const auto equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
      value = name.substr(equals + 1);
      name.resize(equals);
    }
    // "--help=x" is not help; it falls through to the table and is reported as unknown. Help and
    // version do not stop parsing, so a later error still wins.
    if ((name == "--help" || name == "-h") && !value) {
      result.options.help = true;
      continue;
    }
    if (name == "--version" && !value) {
      result.options.version = true;
      continue;
    }
    const auto setter = setters().find(name);
    if (setter == setters().end()) {
      result.error = "unbekannte Option " + name;
      return result;
    }
    if (!value) {
      // The option is the last argument and has no value after it.
      if (i + 1 == arguments.size()) {
        result.error = name + " braucht einen Wert";
        return result;
      }
      // The next argument is taken as the value whatever it looks like, so "--memory --link"
      // stores "--link" as the memory file.
      value = arguments[++i];
    }
    if (const std::string problem = setter->second(result.options, *value); !problem.empty()) {
      // For "--columns 300" this gives: --columns erwartet eine ganze Zahl von 1 bis 255, nicht
      // "300".
      result.error = name + " " + problem + ", nicht \"" + *value + "\"";
      return result;
    }
  }
  // The pair check runs only once every argument has parsed. --com and --data-dir must be given
  // together or not at all.
  if (result.options.comPort.has_value() != result.options.dataDir.has_value()) {
    result.error = "--com und --data-dir gehören zusammen";
  }
  return result;
}

// Each pair is one help entry, and the fault names come from faultNames at call time.
std::string emuUsage() {
  const std::pair<std::string, std::string> options[] = {
      {"--columns N", "LED-Spalten, 1 bis 255 (Vorgabe 80; gilt vor der Zahl in --memory)"},
      {"--firmware V", "Firmware-Version, 0 bis 255 (Vorgabe 25)"},
      {"--active N", "Aktiver Textspeicher, 0 bis 50 (Vorgabe 0)"},
      {"--memory DATEI", "Speicherabbild (7424 Bytes): geladen, wenn vorhanden, nach jeder Änderung gesichert"},
      {"--link PFAD",
       "Symbolischer Verweis auf das Gerät; ein vorhandener Verweis wird ersetzt, am Ende wird er entfernt"},
      {"--com N --data-dir DIR",
       "Das Gerät als COM N (1 bis 16) in die Schnittstellenliste ports.map von DIR eintragen; am Ende wird der "
       "Eintrag wieder entfernt. Die beiden Optionen gehören zusammen"},
      {"--baud N --parity N|E|O --data-bits 5..8 --stop-bits 1|2",
       "Die Leitungseinstellung der Anzeige (Vorgabe 19200 N 8 2)"},
      {"--busy-ms N", "Belegtzeit nach kurzen Speicherbefehlen, \"N\", \"U\" und \"R\" (Vorgabe 200)"},
      {"--text-busy-ms N", "Belegtzeit nach dem Speichern des Textbereichs (Vorgabe 1500)"},
      {"--reaction-us N", "Verzögerung, bevor eine Antwort beginnt (Vorgabe 1000)"},
      {"--timeout-ms N", "Stille, die einen unfertigen Austausch beendet (Vorgabe 500)"},
      {"--latency-ms N",
       "Antworten kommen in Schüben höchstens N ms auseinander an, wie über einen USB-Seriell-Adapter "
       "(Vorgabe 0: sofort)"},
      {"--stall-ms N,every=K", "Die Ausgabe der Anzeige hält nach je K Bytes N ms an"},
      {"--fault NAME[,SCHLÜSSEL=WERT|persistent]...",
       "Einen Fehler einbauen; wiederholbar. Namen: " + faultNames() +
           ". Schlüssel: skip (Gelegenheiten auslassen), index, count, value, delay-ms; Zahlen auch hexadezimal "
           "(0xA005). corrupt-store: die Anzeige speichert das Byte an Adresse index mit value verknüpft (XOR), "
           "etwa corrupt-store,index=0xA005,value=1; sie antwortet wie immer, nur der Speicher stimmt nicht"},
      {"-h, --help", "Die Optionen zeigen"},
      {"--version", "Die Versionsnummer zeigen"},
  };
  std::string usage =
      "Aufruf: lumivox-emu [Optionen]\n"
      "Eine simulierte Lumivox-Anzeige an einem neuen Pseudo-Terminal. Die erste\n"
      "Ausgabezeile ist der Gerätepfad; die Anzeige arbeitet bis SIGINT oder SIGTERM.\n"
      "Optionen:\n";
  // helpEntry lays out each heading with its description.
  for (const auto& [heading, description] : options) usage += helpEntry(heading, description);
  return usage +
         "Exit-Status: 0 beendet durch SIGINT oder SIGTERM, 1 die Anzeige konnte nicht\n"
         "arbeiten, 2 falscher Aufruf\n";
}

}  // namespace lumivox
