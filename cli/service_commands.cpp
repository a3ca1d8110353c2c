/*
 * Implements set-time, activate, set-columns and reset. Each command first splits and checks its
 * arguments with argumentsOf and reports any usage error before touching the port. Only then does
 * it open the chosen port and make one link call. The result of that call is mapped to ExitOk or
 * ExitNoDisplay, or for set-columns through exitOfParameterBlockSend.
 */
#include "cli/service_commands.h"

#include <chrono>
#include <cstdio>

#include "app/port_choices.h"
#include "app/service_code.h"
#include "cli/chosen_port.h"
#include "cli/command_arguments.h"
#include "cli/command_report.h"
#include "cli/exit_codes.h"
#include "cli/error_report.h"
#include "cli/timer_transfer_exit.h"
#include "common/data_file_names.h"
#include "link/date_time_command.h"
#include "link/factory_reset.h"
#include "link/text_memory_command.h"
#include "textmem/memory_image.h"
#include "timers/column_count.h"

namespace lumivox {

namespace {

// The split arguments of a command, or nothing after a usage message.
std::optional<CommandArguments> argumentsOf(const CliContext& context, std::size_t wordCount,
                                            const std::set<std::string>& valueOptions,
                                            const std::set<std::string>& flagOptions, const char* expected) {
  // Arguments are accepted only when splitting reports no error and the number of positional words
  // matches exactly. Otherwise the usage line names the command, what it expects and the split
  // error, if there is one.
  CommandArguments arguments = splitArguments(context.options.arguments, valueOptions, flagOptions);
  if (arguments.error.empty() && arguments.words.size() == wordCount) return arguments;
  reportUsageError(context.options.command + " " + expected +
                   (arguments.error.empty() ? "" : " (" + arguments.error + ")"));
  return std::nullopt;
}

}  // namespace

// sscanf must fill exactly the six number fields. Any trailing character is caught by %c, which
// raises the count to 7 and rejects the text.
std::optional<WallTime> parseMoment(const std::string& text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  char end = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &year, &month, &day, &hour, &minute, &second, &end) !=
      6) {
    return std::nullopt;
  }
  using namespace std::chrono;
  // Building year_month_day does not check the fields; ok() below rejects impossible days such as
  // a 30th of February, and a month of 13.
  const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                            std::chrono::day{static_cast<unsigned>(day)}};
  if (!date.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    return std::nullopt;
  }
  // iso_encoding numbers the weekday from Monday as 1 to Sunday as 7.
  const int weekday = static_cast<int>(std::chrono::weekday{sys_days{date}}.iso_encoding());
  return WallTime{year, month, day, hour, minute, second, weekday};
}

int commandSetTime(CliContext& context) {
  const auto arguments = argumentsOf(context, 0, {"--at"}, {}, "erwartet höchstens --at \"JJJJ-MM-TT HH:MM:SS\"");
  if (!arguments) return ExitUsage;
  // Without --at, the moment stays empty and sendDateTime receives nullopt.
  std::optional<WallTime> moment;
  if (const auto at = arguments->values.find("--at"); at != arguments->values.end()) {
    moment = parseMoment(at->second);
    if (!moment) {
      reportUsageError("--at erwartet Datum und Zeit als \"JJJJ-MM-TT HH:MM:SS\"");
      return ExitUsage;
    }
  }
  // The port is opened only after the arguments are valid, so a usage error never touches the
  // link.
  openChosenPort(context);
  return sendDateTime(context.link, moment) ? ExitOk : ExitNoDisplay;
}

int commandActivate(CliContext& context) {
  const auto arguments = argumentsOf(context, 1, {}, {}, "erwartet die Nummer eines Textspeichers (0 bis 50)");
  if (!arguments) return ExitUsage;
  const std::optional<int> number = numberIn(arguments->words[0], 0, 50);
  if (!number) {
    reportUsageError("activate erwartet die Nummer eines Textspeichers (0 bis 50)");
    return ExitUsage;
  }
  commandReport().addNumber("slot", *number);
  openChosenPort(context);
  const Activation result = activateTextMemory(context.link, *number);
  // A missing status is additionally reported as a link failure. Any outcome other than Activated
  // returns ExitNoDisplay.
  if (result.outcome == Activation::Outcome::NoAnswer) {
    context.failures(LinkFailure::NoAnswer, "Die Anzeige hat nach dem Umschalten keinen Status gemeldet.");
  }
  return result.outcome == Activation::Outcome::Activated ? ExitOk : ExitNoDisplay;
}

int commandSetColumns(CliContext& context) {
  const auto arguments = argumentsOf(context, 1, {"--code"}, {}, "erwartet SPALTEN --code CODEWORT");
  if (!arguments) return ExitUsage;
  const auto code = arguments->values.find("--code");
  if (code == arguments->values.end()) {
    reportUsageError("set-columns braucht das Codewort: --code CODEWORT");
    return ExitUsage;
  }
  std::string buffer;
  // Each character of the code word is fed into the buffer one at a time, as if typed, before the
  // buffer is checked. The code word is checked before the column count.
  for (const char c : code->second) buffer = withTypedCodeCharacter(std::move(buffer), static_cast<unsigned char>(c));
  if (!isServiceCodeWord(buffer)) {
    printMessage(WrongCodeWord, "wrong-code-word");
    return ExitUsage;
  }
  const std::optional<int> columns = columnCountOf(arguments->words[0]);
  if (!columns) {
    printMessage(ColumnCountRefused, "usage");
    return ExitUsage;
  }
  commandReport().addNumber("columns", *columns);
  // The memory image path is inside the data directory, so that directory must exist before the
  // send.
  std::filesystem::create_directories(context.options.dataDir);
  openChosenPort(context);
  const TimerTransferResult result = sendColumnCount(context.link, static_cast<std::uint8_t>(*columns),
                                                     context.options.dataDir / file_names::memoryImage);
  // The confirmation appears only when the transfer is Done; the exit code comes from the shared
  // mapping for parameter block sends.
  if (result == TimerTransferResult::Done) context.host.confirm("Spaltenanzahl " + std::to_string(*columns) + " wurde übertragen");
  return exitOfParameterBlockSend(result);
}

int commandReset(CliContext& context) {
  const auto arguments = argumentsOf(context, 0, {}, {"--yes"}, "erwartet --yes");
  if (!arguments) return ExitUsage;
  // Without --yes the command stops here, before the port is opened.
  if (!arguments->has("--yes")) {
    reportUsageError("reset löscht alle Informationen der Anzeige und braucht --yes");
    return ExitUsage;
  }
  // Set before the port is opened and the reset is sent.
  context.host.confirmed = true;
  openChosenPort(context);
  return factoryReset(context.link) == ResetOutcome::Sent ? ExitOk : ExitNoDisplay;
}

}  // namespace lumivox
