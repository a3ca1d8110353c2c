#include "emu_options.h"

#include <charconv>
#include <cstdint>
#include <functional>
#include <map>

#include "emulator/fault_text.h"
#include "link/port_map.h"

namespace lumivox {

namespace {

std::optional<long long> parseInteger(const std::string& text, long long low, long long high) {
  long long value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || value < low || value > high) return std::nullopt;
  return value;
}

using Setter = std::function<std::string(EmuOptions&, const std::string&)>;

Setter integer(long long low, long long high, std::function<void(EmuOptions&, long long)> apply) {
  return [=](EmuOptions& options, const std::string& text) -> std::string {
    const auto value = parseInteger(text, low, high);
    if (!value) return "needs a whole number from " + std::to_string(low) + " to " + std::to_string(high);
    apply(options, *value);
    return {};
  };
}

const std::map<std::string, Setter>& setters() {
  static const std::map<std::string, Setter> table{
      {"--columns", integer(1, 255,
                            [](EmuOptions& o, long long v) {
                              o.config.columns = static_cast<std::uint8_t>(v);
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
         o.config.lineConditions.adapterLatencyMicros = v * 1000;
       })},
      {"--stall-ms",
       [](EmuOptions& o, const std::string& text) -> std::string {
         const auto comma = text.find(",every=");
         if (comma == std::string::npos) return "needs N,every=K";
         const auto pause = parseInteger(text.substr(0, comma), 1, 60'000);
         const auto every = parseInteger(text.substr(comma + 7), 1, 1'000'000);
         if (!pause || !every) return "needs N,every=K with N from 1 to 60000 and K from 1 to 1000000";
         o.config.lineConditions.stallMicros = *pause * 1000;
         o.config.lineConditions.stallEveryBytes = static_cast<int>(*every);
         return {};
       }},
      {"--parity",
       [](EmuOptions& o, const std::string& text) -> std::string {
         if (text != "N" && text != "E" && text != "O") return "needs N, E or O";
         o.config.line.parity = text[0];
         return {};
       }},
      {"--memory",
       [](EmuOptions& o, const std::string& text) -> std::string {
         if (text.empty()) return "needs a file name";
         o.memoryFile = text;
         return {};
       }},
      {"--link",
       [](EmuOptions& o, const std::string& text) -> std::string {
         if (text.empty()) return "needs a path";
         o.linkPath = text;
         return {};
       }},
      {"--data-dir",
       [](EmuOptions& o, const std::string& text) -> std::string {
         if (text.empty()) return "needs a directory";
         o.dataDir = text;
         return {};
       }},
      {"--fault",
       [](EmuOptions& o, const std::string& text) -> std::string {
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
    if (const auto equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
      value = name.substr(equals + 1);
      name.resize(equals);
    }
    if (name == "--help" && !value) {
      result.options.help = true;
      continue;
    }
    const auto setter = setters().find(name);
    if (setter == setters().end()) {
      result.error = "unknown option " + name;
      return result;
    }
    if (!value) {
      if (i + 1 == arguments.size()) {
        result.error = name + " needs a value";
        return result;
      }
      value = arguments[++i];
    }
    if (const std::string problem = setter->second(result.options, *value); !problem.empty()) {
      result.error = name + " " + problem + ", not \"" + *value + "\"";
      return result;
    }
  }
  if (result.options.comPort.has_value() != result.options.dataDir.has_value()) {
    result.error = "--com and --data-dir go together";
  }
  return result;
}

std::string emuUsage() {
  return "usage: lumivox-emu [options]\n"
         "An emulated Lumivox sign on a fresh pseudo-terminal. The first line of output is the device path;\n"
         "the sign serves until SIGINT or SIGTERM.\n"
         "  --columns N         LED columns, 1..255 (default 80; overrides the count in --memory)\n"
         "  --firmware V        firmware version, 0..255 (default 25)\n"
         "  --active N          active text memory, 0..50 (default 0)\n"
         "  --memory FILE       memory image (7424 bytes): loaded if it exists, saved after every change\n"
         "  --link PATH         symbolic link to the device, replaced if present, removed on exit\n"
         "  --com N --data-dir DIR\n"
         "                      enter the device as COM N (1..16) into DIR's port map; taken out on exit\n"
         "  --baud N --parity N|E|O --data-bits 5..8 --stop-bits 1|2\n"
         "                      the sign's own line settings (default 19200 N 8 2)\n"
         "  --busy-ms N         busy time after short stores, \"N\", \"U\" and \"R\" (default 200)\n"
         "  --text-busy-ms N    busy time after storing the text area (default 1500)\n"
         "  --reaction-us N     delay before an answer starts (default 1000)\n"
         "  --timeout-ms N      silence that ends an unfinished exchange (default 500)\n"
         "  --latency-ms N      answers reach the program in bursts at most N ms apart, as through a\n"
         "                      USB serial adapter (default 0: as they arrive)\n"
         "  --stall-ms N,every=K\n"
         "                      the sign's output pauses N ms after every K bytes\n"
         "  --fault NAME[,KEY=VALUE|persistent]...\n"
         "                      inject a fault; may be repeated. Names: " +
         faultNames() +
         ".\n"
         "                      Keys: skip (occasions to let pass), index, count, value, delay-ms.\n"
         "  --help              this text\n";
}

}  // namespace lumivox
