#include "cli/cli_options.h"

#include <limits>

#include "cli/command_arguments.h"
#include "link/start_options.h"

#include "link/port_address.h"

namespace lumivox {

CliParse parseCliOptions(const std::vector<std::string>& args, const std::filesystem::path& defaultDir) {
  CliOptions options;
  options.dataDir = defaultDir;
  auto fail = [](const std::string& message) { return CliParse{std::nullopt, message}; };

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool takesValue = arg == "--data-dir" || arg == "--port" || arg == "--device" || arg == "--baud" ||
                            arg == "--parity" || arg == "--data-bits" || arg == "--stop-bits" ||
                            arg == "--adapter-delay-ms" || arg == "--trace";
    if (takesValue && i + 1 >= args.size()) return fail("Option " + arg + " braucht einen Wert");
    if (arg == "--json") {
      options.json = true;
    } else if (arg == "--progress") {
      options.progress = true;
    } else if (arg == "--quiet") {
      options.quiet = true;
    } else if (arg == "--data-dir") {
      options.dataDir = args[++i];
    } else if (arg == "--port") {
      const auto port = numberIn(args[++i], 1, 16);
      if (!port) return fail("--port erwartet eine Zahl von 1 bis 16");
      options.port = *port;
    } else if (arg == "--device") {
      options.device = args[++i];
      if (namesNetworkServer(*options.device) && !parseNetworkAddress(*options.device)) {
        return fail("--device erwartet ein Gerät oder rfc2217://RECHNER:PORT oder tcp://RECHNER:PORT");
      }
    } else if (arg == "--baud") {
      if (!numberIn(args[++i], 1, std::numeric_limits<int>::max())) return fail("--baud erwartet eine positive Zahl");
      options.baudText = args[i];
    } else if (arg == "--parity") {
      const std::string& parity = args[++i];
      if (parity == "odd") options.parityCode = "1";
      else if (parity == "even") options.parityCode = "2";
      else if (parity == "none") options.parityCode = "3";
      else return fail("--parity erwartet odd, even oder none");
    } else if (arg == "--data-bits") {
      if (!numberIn(args[++i], 4, 8)) return fail("--data-bits erwartet 4 bis 8");
      options.dataBitsText = args[i];
    } else if (arg == "--stop-bits") {
      if (!numberIn(args[++i], 1, 2)) return fail("--stop-bits erwartet 1 oder 2");
      options.stopBitsText = args[i];
    } else if (arg == "--adapter-delay-ms") {
      const auto millis = adapterDelayMillisOf(args[++i]);
      if (!millis) return fail("--adapter-delay-ms erwartet 0 bis 1000");
      options.adapterDelayMillis = *millis;
    } else if (arg == "--trace") {
      options.trace = args[++i];
    } else if (arg.rfind("--", 0) == 0 && options.command.empty()) {
      return fail("Unbekannte Option " + arg);
    } else if (options.command.empty()) {
      options.command = arg;
    } else {
      options.arguments.push_back(arg);
    }
  }
  if (options.command.empty()) return fail("Kein Befehl angegeben");
  if (options.port && options.device) return fail("--port und --device schließen einander aus");
  return CliParse{options, {}};
}

}  // namespace lumivox
