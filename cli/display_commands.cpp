#include "cli/display_commands.h"

#include <iostream>
#include <optional>
#include <system_error>

#include "app/display_search_run.h"
#include "app/settings_file.h"
#include "cli/chosen_port.h"
#include "cli/command_arguments.h"
#include "cli/exit_codes.h"
#include "cli/command_report.h"
#include "cli/error_report.h"
#include "cli/status_query.h"
#include "cli/terminal_text.h"
#include "common/data_file_names.h"
#include "link/display_search.h"
#include "link/link_texts.h"

namespace lumivox {

namespace {

// The sign's status: the run's result, and the lines an operator reads when no script asked for JSON.
void printStatus(const CliContext& context, const StatusReply& status) {
  CommandReport& report = commandReport();
  report.addNumber("active", status.activeTextMemory);
  report.addNumber("columns", status.columns);
  report.addNumber("firmware", status.firmwareVersion);
  if (context.options.json) return;
  std::cout << "Anzeige an " << report.place()->text() << "\n"
            << "Aktiver Textspeicher: " << status.activeTextMemory << "\n"
            << "Spalten: " << status.columns << "\n"
            << "Version: " << status.firmwareVersion << std::endl;
}

// Holds the host's notices back while it lives; warnings and errors still go out.
class NoticesHeld {
 public:
  explicit NoticesHeld(ConsoleHost& host) : host_(host), quiet_(host.quiet) { host.quiet = true; }
  ~NoticesHeld() { host_.quiet = quiet_; }
  NoticesHeld(const NoticesHeld&) = delete;
  NoticesHeld& operator=(const NoticesHeld&) = delete;

 private:
  ConsoleHost& host_;
  bool quiet_;
};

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
  {
    // The search's hint when no sign answers would say its first line twice with the error line below.
    const NoticesHeld held(context.host);
    if (context.options.device) {
      // Only the given device, and the data directory is left alone.
      commandReport().setPlace({std::nullopt, *context.options.device});
      outcome = searchDisplay(context.link, {lineSettingsOf(context.settings), 1, 1, true, {}});
      if (outcome.foundPort) context.link.openDisplayPort(1, lineSettingsOf(context.settings));
    } else {
      std::error_code error;
      std::filesystem::create_directories(context.options.dataDir, error);
      SettingsFile settingsFile(context.options.dataDir / file_names::settings);
      settingsFile.open();
      outcome = runDisplaySearch(context.settings, settingsFile, context.link);
      portNotStored = settingsFile.takeWriteFailure();
    }
  }
  if (portNotStored) printMessage(*portNotStored);
  if (!outcome.foundPort) {
    // Finding no sign is this command's failure: said even when quiet, and named for scripts. What the search
    // then set follows as a notice; a device given by its path sets nothing.
    const std::string text = terminalText(link_texts::noDisplayFound.text);
    const std::size_t lineEnd = text.find('\n');
    reportError({text.substr(0, lineEnd), "no-display"});
    if (!context.options.device && lineEnd != std::string::npos) {
      context.host.showMessage(text.substr(lineEnd + 1), "", MessageIcon::Information);
    }
    return ExitNoDisplay;
  }
  commandReport().setPlace(placeOf(context, *outcome.foundPort));
  printStatus(context, outcome.status);
  return portNotStored ? ExitUsage : ExitOk;
}

int commandStatus(CliContext& context) {
  if (!noArguments(context.options.command, context.options.arguments)) return ExitUsage;
  openChosenPort(context);
  const std::optional<StatusReply> status = queryStatus(context);
  if (!status) return ExitNoDisplay;
  printStatus(context, *status);
  return ExitOk;
}

}  // namespace lumivox
