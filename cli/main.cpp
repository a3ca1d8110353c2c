/*
 * The entry point of lumivox-cli. Help and version answer alone; otherwise the arguments are
 * parsed and the run's report is begun. Several signs hand over to the fan-out. One sign runs the
 * command and then finishes the report with its exit code. Render and the file-only commands need
 * no port. The display commands in the table get a port map, a console host, an optional trace and
 * a serial link with its failure report, bundled into a CliContext.
 */
#include <QCoreApplication>
#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/data_files.h"
#include "cli/backup_commands.h"
#include "cli/cli_context.h"
#include "cli/command_report.h"
#include "cli/display_commands.h"
#include "cli/exit_codes.h"
#include "cli/graphics_timer_commands.h"
#include "cli/error_report.h"
#include "cli/render/render_command.h"
#include "cli/service_commands.h"
#include "cli/sign_fanout.h"
#include "cli/slot_text_commands.h"
#include "cli/text_commands.h"
#include "link/start_options.h"
#include "platform/serial_link.h"

using namespace lumivox;

namespace {

// The commands that talk to a sign; its names are also the set the fan-out may run on several
// signs.
const std::map<std::string, int (*)(CliContext&)> DisplayCommands{
    {"search", commandSearch},
    {"status", commandStatus},
    {"send-texts", commandSendTexts},
    {"fetch-texts", commandFetchTexts},
    {"send-graphics", commandSendGraphics},
    {"fetch-graphics", commandFetchGraphics},
    {"send-timers", commandSendTimers},
    {"fetch-timers", commandFetchTimers},
    {"set-time", commandSetTime},
    {"activate", commandActivate},
    {"set-columns", commandSetColumns},
    {"reset", commandReset},
    {"backup", commandBackup}, {"restore", commandRestore},
};

}  // namespace

namespace {

// Runs the parsed command; its result and errors go into the run's report.
int runCommand(const CliOptions& options) {
  // The simulation needs no port.
  if (options.command == "render") return commandRender(options);
  // The text memory file alone: no port either.
  if (options.command == "show-texts") return commandShowTexts(options);
  if (options.command == "set-text") return commandSetText(options);
  if (options.command == "show-backup") return commandShowBackup(options);

  // Anything not handled above must be a display command, or it is a usage error followed by the
  // usage text.
  const auto command = DisplayCommands.find(options.command);
  if (command == DisplayCommands.end()) {
    reportUsageError("Unbekannter Befehl " + options.command);
    std::cerr << CliUsage;
    return ExitUsage;
  }

  PortMap portMap;
  // A given device becomes COM 1, and ports.map is not read; otherwise the map comes from the data
  // directory.
  if (options.device) {
    portMap.set(1, *options.device);
  } else {
    portMap = PortMap::load(options.dataDir);
  }
  ConsoleHost host;
  host.quiet = options.quiet;
  host.json = options.json;
  const StartTrace trace = openStartTrace(options.trace, "lumivox-cli " LUMIVOX_VERSION, host);
  // A trace that cannot be opened refuses the run before any port is opened.
  if (trace.refusal) {
    reportUsageError(trace.refusal->text);
    return ExitUsage;
  }
  SerialLink line(portMap, host, options.adapterDelayMillis, trace.file ? &trace.file->trace : nullptr);
  LinkFailureReport failures(line.port);
  // The callback holds failures by reference; both live until runCommand returns, past every use
  // of the link.
  line.link.setFailureReport([&failures](LinkFailure failure) { failures(failure); });
  CliContext context{options, host, line.port, line.link, failures, cliSettings(options)};

  const int exitCode = command->second(context);
  // The last bytes of a command must be on the line before the port closes with the program.
  line.link.waitForLineFree();
  return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::vector<std::string> args(argv + 1, argv + argc);
  // Help and version are answered only when they stand alone; they need no report.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << CliUsage;
    return ExitOk;
  }
  if (args.size() == 1 && args[0] == "--version") {
    std::cout << "lumivox-cli " LUMIVOX_VERSION "\n";
    return ExitOk;
  }
  CommandReport& report = commandReport();
  // Reaching here with one of these first means further words follow, so args[1] exists.
  if (!args.empty() && (args[0] == "--version" || args[0] == "--help" || args[0] == "-h")) {
    reportUsageError(args[0] + " erwartet keine weiteren Angaben (überzählig: " + args[1] + ")");
    return ExitUsage;
  }
  const CliParse parse = parseCliOptions(args, defaultDataDirectory());
  if (!parse.options) {
    // A script that asked for JSON gets its object even when the rest of the line was wrong.
    report.begin("", std::find(args.begin(), args.end(), "--json") != args.end());
    reportUsageError(parse.error);
    std::cerr << CliUsage;
    report.finish(ExitUsage, std::cout);
    return ExitUsage;
  }
  report.begin(parse.options->command, parse.options->json);
  // The fan-out receives the raw words and the names of the display commands.
  if (parse.options->severalSigns()) {
    std::set<std::string> signCommands;
    for (const auto& [name, run] : DisplayCommands) signCommands.insert(name);
    return runOnSeveralSigns(*parse.options, args, signCommands);
  }
  // The report is finished with the exit code, printing the JSON object when it was asked for.
  const int exitCode = runCommand(*parse.options);
  report.finish(exitCode, std::cout);
  return exitCode;
}
