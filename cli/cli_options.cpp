/*
 * Turns the words after the program name into CliOptions in one left-to-right pass: each known
 * global option is read wherever it stands, even after the command, the first other word becomes
 * the command, and later words go unread into its arguments. The sign options --port and --device
 * go through addSign, which fills options.port or options.device with the first sign and
 * furtherSigns with the rest; namedSigns rebuilds that list in the order given. Any failure
 * returns a CliParse without options and with a German message for the user.
 */
#include "cli/cli_options.h"

#include <algorithm>
#include <limits>

#include "cli/command_arguments.h"
#include "link/start_options.h"

#include "link/port_address.h"

namespace lumivox {

namespace {

// Adds a sign of --port or --device: the first is the one every command reads, the others are further signs.
// Nothing when it was named before.
std::optional<std::string> addSign(CliOptions& options, const SignChoice& sign) {
  // Taken before the new sign is added, so "--port 3 --port 3" is refused, while "--port 3" and
  // "--device" naming the same path count as two signs, since SignChoice compares port and device
  // as written.
  const std::vector<SignChoice> earlier = namedSigns(options);
  if (std::find(earlier.begin(), earlier.end(), sign) != earlier.end()) {
    return signName(sign) + " ist mehrfach angegeben";
  }
  // Only one of port and device is ever set: "--device /dev/ttyUSB0 --port 2" leaves options.port
  // empty and puts COM 2 into furtherSigns.
  if (earlier.empty() && sign.port) options.port = sign.port;
  else if (earlier.empty()) options.device = sign.device;
  else options.furtherSigns.push_back(sign);
  return std::nullopt;
}

}  // namespace

std::string signName(const SignChoice& sign) {
  return sign.port ? "COM " + std::to_string(*sign.port) : sign.device;
}

// This list must match the branches below that read args[++i], because parseCliOptions uses it to
// refuse a missing value before any branch reads past the end.
bool takesValue(const std::string& option) {
  return option == "--data-dir" || option == "--port" || option == "--device" || option == "--baud" ||
         option == "--parity" || option == "--data-bits" || option == "--stop-bits" ||
         option == "--adapter-delay-ms" || option == "--trace" || option == "--jobs";
}

std::vector<SignChoice> namedSigns(const CliOptions& options) {
  std::vector<SignChoice> signs;
  if (options.port) signs.push_back({options.port, {}});
  if (options.device) signs.push_back({std::nullopt, *options.device});
  signs.insert(signs.end(), options.furtherSigns.begin(), options.furtherSigns.end());
  return signs;
}

CliParse parseCliOptions(const std::vector<std::string>& args, const std::filesystem::path& defaultDir) {
  CliOptions options;
  options.dataDir = defaultDir;
  auto fail = [](const std::string& message) { return CliParse{std::nullopt, message}; };

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Checked ahead of every branch, so each args[++i] below stays in range; it also holds after
    // the command, so a command word such as "--trace" at the very end is a missing value rather
    // than an argument.
    if (takesValue(arg) && i + 1 >= args.size()) return fail("Option " + arg + " braucht einen Wert");
    if (arg == "--json") {
      options.json = true;
    } else if (arg == "--progress") {
      options.progress = true;
    } else if (arg == "--quiet") {
      options.quiet = true;
    } else if (arg == "--data-dir") {
      options.dataDir = args[++i];
    } else if (arg == "--port") {
      // numberIn takes only the whole text, so "3x" or "17" fails here.
      const auto port = numberIn(args[++i], 1, 16);
      if (!port) return fail("--port erwartet eine Zahl von 1 bis 16");
      if (const auto twice = addSign(options, {port, {}})) return fail(*twice);
    } else if (arg == "--device") {
      const std::string& device = args[++i];
      // Only a device that namesNetworkServer recognises must parse as an address; any other
      // device text is accepted as it stands.
      if (namesNetworkServer(device) && !parseNetworkAddress(device)) {
        return fail("--device erwartet ein Gerät oder rfc2217://RECHNER:PORT oder tcp://RECHNER:PORT");
      }
      if (const auto twice = addSign(options, {std::nullopt, device})) return fail(*twice);
    } else if (arg == "--all") {
      options.allSigns = true;
    } else if (arg == "--jobs") {
      const auto jobs = numberIn(args[++i], 1, std::numeric_limits<int>::max());
      if (!jobs) return fail("--jobs erwartet eine Zahl ab 1");
      options.jobs = *jobs;
    } else if (arg == "--baud") {
      // The number only validates; the text itself is kept, so "19200" stays a string for the
      // settings.
      if (!numberIn(args[++i], 1, std::numeric_limits<int>::max())) return fail("--baud erwartet eine positive Zahl");
      options.baudText = args[i];
    } else if (arg == "--parity") {
      const std::string& parity = args[++i];
      // The parity name is kept as a code string; the default "3" in CliOptions is the same code
      // as "none" here.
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
  // These checks run after the whole pass, so "--all" is refused with "--port" or "--device" in
  // either order.
  if (options.command.empty()) return fail("Kein Befehl angegeben");
  if (options.allSigns && (options.port || options.device)) return fail("--all schließt --port und --device aus");
  return CliParse{options, {}};
}

}  // namespace lumivox
