/*
 * Commands for graphic sets and timer tables, sending them to the sign or fetching them into
 * files. Each checks its arguments and records the file in the report before opening the chosen
 * port. Sends run under a WriteRecorder, which supplies the byte count and the blocks that
 * --verify reads back. The logic's result is turned into exit codes: usage for file trouble,
 * no-display for a failed link.
 */
#include "cli/graphics_timer_commands.h"

#include <QCoreApplication>

#include <fstream>

#include "app/data_files.h"
#include "cli/chosen_port.h"
#include "cli/command_arguments.h"
#include "cli/command_report.h"
#include "cli/console_transfer_view.h"
#include "cli/exit_codes.h"
#include "cli/error_report.h"
#include "cli/send_verify.h"
#include "cli/status_query.h"
#include "cli/timer_transfer_exit.h"
#include "common/data_file_names.h"
#include "common/shared_texts.h"
#include "graphics/graphic_fetch.h"
#include "graphics/graphic_send.h"
#include "textmem/memory_image.h"
#include "timers/timer_transfer.h"

namespace lumivox {

namespace {

// The data directory with the shipped files it lacks, as the program's start leaves it.
void prepareDataDirectory(const CliContext& context) {
  // The shipped files are sought beside the running program, so this needs the Qt application to
  // exist.
  const std::filesystem::path programDir = QCoreApplication::applicationDirPath().toStdString();
  installShippedFiles(context.options.dataDir, shippedDirectories(programDir));
}

// Captions of the transfers whose logic shows no panel of its own.
constexpr std::string_view GraphicSendCaption = "Grafik zur Anzeige senden";
constexpr std::string_view TimerSendCaption = "Timer zur Anzeige senden";
constexpr std::string_view TimerFetchCaption = "Timer aus Anzeige laden";

// The count of bytes actually written to the line, taken from the blocks the recorder captured.
void reportWritten(const WriteRecorder& written) {
  commandReport().addNumber("bytes", static_cast<long long>(writtenByteCount(written.blocks())));
}

int exitOfTimerTransfer(const TimerFileTransfer& result) {
  // Without a transfer result the file failed before any exchange, so the exit is a usage error.
  if (!result.transfer) return ExitUsage;
  // A transfer that finished but whose file could not be written still fails as a file problem.
  if (*result.transfer == TimerTransferResult::Done && result.fileMessage) return ExitUsage;
  return exitOfParameterBlockSend(*result.transfer);
}

}  // namespace

int commandSendGraphics(CliContext& context) {
  const auto arguments = fileWithFlags(context.options.command, context.options.arguments, {VerifyFlag});
  if (!arguments) return ExitUsage;
  const std::filesystem::path file = arguments->words[0];
  // Checked before the data directory or the port is touched, so an unreadable file costs no
  // exchange.
  if (!std::filesystem::is_regular_file(file) || !std::ifstream(file)) {
    printMessage(shared_texts::namedFileNotReadable(file.string()));
    return ExitUsage;
  }
  commandReport().addText("file", file.string());
  prepareDataDirectory(context);
  openChosenPort(context);
  // Must exist before sendGraphics so it records every block written; its blocks feed the byte
  // count and the verification.
  const WriteRecorder written(context.link);
  const GraphicSendResult result = sendGraphics(context.link, file, imageFileOf(context));
  // Only a graphic that reached the sign gets the caption, the progress line and a byte count.
  if (result != GraphicSendResult::NotSent) {
    ConsoleTransferView(context.options).showDone(GraphicSendCaption);
    reportWritten(written);
  }
  switch (result) {
    case GraphicSendResult::Sent:
      return arguments->has(VerifyFlag) ? verifyWrites(context, written.blocks(), true) : ExitOk;
    case GraphicSendResult::SentImageNotSaved:
      // The sign has the graphic, but the local image was not saved: a file failure.
      return ExitUsage;
    case GraphicSendResult::NotSent:
      break;
  }
  // Only NotSent reaches this point.
  return ExitNoDisplay;
}

int commandFetchGraphics(CliContext& context) {
  const auto file = singleFileArgument(context.options.command, context.options.arguments);
  if (!file) return ExitUsage;
  commandReport().addText("file", file->string());
  prepareDataDirectory(context);
  openChosenPort(context);
  ConsoleTransferView view(context.options);
  bool imageFetched = false;
  const bool saved = fetchGraphicsInto(context.link, imageFileOf(context), imageFetched,
                                       context.options.dataDir / file_names::referenceGraphicSet, *file, view);
  // Once the image is read, its byte count is the whole memory image's size, even if the file was
  // not saved.
  if (imageFetched) commandReport().addNumber("bytes", static_cast<long long>(MemoryImage::size));
  // Once the image is read, only a file can have failed.
  if (!saved) return imageFetched ? ExitUsage : ExitNoDisplay;
  context.host.confirm("Grafik gespeichert in " + file->string());
  return ExitOk;
}

int commandSendTimers(CliContext& context) {
  const auto arguments = fileWithFlags(context.options.command, context.options.arguments, {VerifyFlag});
  if (!arguments) return ExitUsage;
  commandReport().addText("file", arguments->words[0]);
  std::filesystem::create_directories(context.options.dataDir);
  openChosenPort(context);
  // The column count the sign reports is passed to the timer send, so a sign that does not answer
  // ends the command before anything is written.
  const std::optional<StatusReply> status = queryStatus(context);
  if (!status) return ExitNoDisplay;
  const WriteRecorder written(context.link);
  const TimerFileTransfer result = sendTimerTableFile(context.link, arguments->words[0], imageFileOf(context),
                                                      static_cast<std::uint8_t>(status->columns));
  if (result.fileMessage) printMessage(*result.fileMessage);
  if (result.transfer == TimerTransferResult::Done) {
    ConsoleTransferView(context.options).showDone(TimerSendCaption);
    reportWritten(written);
    context.host.confirm("Timer wurden übertragen");
  }
  const int exitCode = exitOfTimerTransfer(result);
  // Verification runs only after a successful send and only when --verify was given.
  if (exitCode != ExitOk || !arguments->has(VerifyFlag)) return exitCode;
  return verifyWrites(context, written.blocks(), true);
}

int commandFetchTimers(CliContext& context) {
  const auto file = singleFileArgument(context.options.command, context.options.arguments);
  if (!file) return ExitUsage;
  commandReport().addText("file", file->string());
  std::filesystem::create_directories(context.options.dataDir);
  openChosenPort(context);
  ConsoleTransferView view(context.options);
  // The panel goes up first; readProgressOn feeds the fetch's reads into this view.
  view.showProgressPanel(TimerFetchCaption);
  bool imageFetched = false;
  const TimerFileTransfer result =
      fetchTimerTableFile(context.link, imageFileOf(context), imageFetched, *file, readProgressOn(view));
  if (imageFetched) commandReport().addNumber("bytes", static_cast<long long>(MemoryImage::size));
  if (result.fileMessage) printMessage(*result.fileMessage);
  // Confirmed only when the block was read and the file was written without a message.
  if (result.transfer == TimerTransferResult::Done && !result.fileMessage) {
    context.host.confirm("Timer gespeichert in " + file->string());
  }
  return exitOfTimerTransfer(result);
}

}  // namespace lumivox
