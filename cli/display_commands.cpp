#include "cli/display_commands.h"

#include <iostream>
#include <optional>
#include <system_error>

#include "app/display_search_run.h"
#include "app/settings_file.h"
#include "cli/chosen_port.h"
#include "cli/command_arguments.h"
#include "cli/exit_codes.h"
#include "cli/json_string.h"
#include "cli/error_report.h"
#include "cli/status_query.h"
#include "cli/terminal_text.h"
#include "common/data_file_names.h"
#include "link/display_search.h"
#include "link/link_texts.h"

namespace lumivox {

namespace {

void printStatus(const CliContext& context, int port, const StatusReply& status) {
  const std::string device = context.port.devicePath();
  if (context.options.json) {
    std::cout << "{\"port\": " << port << ", \"device\": " << jsonString(device)
              << ", \"active\": " << status.activeTextMemory << ", \"columns\": " << status.columns
              << ", \"firmware\": " << status.firmwareVersion << "}" << std::endl;
    return;
  }
  std::cout << "Anzeige an COM " << port << " (" << device << ")\n"
            << "Aktiver Textspeicher: " << status.activeTextMemory << "\n"
            << "Spalten: " << status.columns << "\n"
            << "Version: " << status.firmwareVersion << std::endl;
}

}  // namespace

ProgramSettings cliSettings(const CliOptions& options) {
  ProgramSettings settings;
  initDefaults(settings);
  settings.baudText = options.baudText;
  settings.parityCode = options.parityCode;
  settings.dataBitsText = options.dataBitsText;
  settings.stopBitsText = options.stopBitsText;
  settings.appPath = options.dataDir.string();
  return settings;
}

int commandSearch(CliContext& context) {
  if (!noArguments(context.options.command, context.options.arguments)) return ExitUsage;
  SearchOutcome outcome;
  std::optional<Message> portNotStored;
  if (context.options.device) {
    // Only the given device, and the data directory is left alone.
    outcome = searchDisplay(context.link, {lineSettingsOf(context.settings), 1, 1, {}});
    if (outcome.foundPort) context.link.openDisplayPort(1, lineSettingsOf(context.settings));
  } else {
    std::error_code error;
    std::filesystem::create_directories(context.options.dataDir, error);
    SettingsFile settingsFile(context.options.dataDir / file_names::settings);
    settingsFile.open();
    outcome = runDisplaySearch(context.settings, settingsFile, context.link);
    portNotStored = settingsFile.takeWriteFailure();
  }
  if (portNotStored) printMessage(*portNotStored);
  if (!outcome.foundPort) {
    // Finding no sign is this command's failure: said even when quiet, and named for scripts.
    reportError({terminalText(link_texts::noDisplayFound.text), CliError::Prefix::None, "no-display", {},
                 context.options.quiet},
                context.options.json);
    return ExitNoDisplay;
  }
  printStatus(context, *outcome.foundPort, outcome.status);
  return portNotStored ? ExitUsage : ExitOk;
}

int commandStatus(CliContext& context) {
  if (!noArguments(context.options.command, context.options.arguments)) return ExitUsage;
  const int port = openChosenPort(context);
  const std::optional<StatusReply> status = queryStatus(context);
  if (!status) return ExitNoDisplay;
  printStatus(context, port, *status);
  return ExitOk;
}

}  // namespace lumivox
