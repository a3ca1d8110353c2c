/*
 * Runs send-texts and fetch-texts, which move a whole text memory between a file and the sign on
 * the chosen port. Both report the file, create the data directory, open the port and transfer
 * through a console view. send-texts reads the file into an editor session first; fetch-texts
 * writes the file only after the whole fetch succeeded.
 */
#include "cli/text_commands.h"

#include "cli/chosen_port.h"
#include "cli/command_arguments.h"
#include "cli/command_report.h"
#include "cli/console_transfer_view.h"
#include "cli/exit_codes.h"
#include "cli/error_report.h"
#include "cli/send_verify.h"
#include "textmem/memory_image.h"
#include "textmem/text_files.h"
#include "textmem/text_transfer.h"

namespace lumivox {

int commandSendTexts(CliContext& context) {
  const auto arguments = fileWithFlags(context.options.command, context.options.arguments, {VerifyFlag});
  if (!arguments) return ExitUsage;
  const std::filesystem::path file = arguments->words[0];
  const std::filesystem::path directory = file.has_parent_path() ? file.parent_path() : ".";
  TextFileResult read = readTextMemoryFile(directory, file.filename().string());
  if (!read.slots) {
    if (read.message) printMessage(*read.message);
    return ExitUsage;
  }
  EditorSession session;
  replaceAllSlots(session, std::move(*read.slots));
  commandReport().addText("file", file.string());

  std::filesystem::create_directories(context.options.dataDir);
  openChosenPort(context);
  ConsoleTransferView view(context.options);
  // Records the blocks written on the link, for the byte count and the optional verify.
  const WriteRecorder written(context.link);
  switch (sendTexts(context.link, session, context.options.dataDir, view)) {
    case TransferOutcome::Done:
      commandReport().addNumber("bytes", static_cast<long long>(writtenByteCount(written.blocks())));
      // The send has waited its countdown already.
      return arguments->has(VerifyFlag) ? verifyWrites(context, written.blocks(), false) : ExitOk;
    // A refused send is a usage error; a failed one falls through to ExitNoDisplay.
    case TransferOutcome::Refused:
      return ExitUsage;
    case TransferOutcome::Failed:
      break;
  }
  return ExitNoDisplay;
}

int commandFetchTexts(CliContext& context) {
  const auto file = singleFileArgument(context.options.command, context.options.arguments);
  if (!file) return ExitUsage;
  commandReport().addText("file", file->string());

  std::filesystem::create_directories(context.options.dataDir);
  openChosenPort(context);
  ConsoleTransferView view(context.options);
  EditorSession session;
  bool imageFetched = false;
  if (fetchTexts(context.link, session, context.options.dataDir, imageFetched, view) != TransferOutcome::Done) {
    return ExitNoDisplay;
  }
  // The count is always the full memory image size, not what the file will hold.
  commandReport().addNumber("bytes", static_cast<long long>(MemoryImage::size));
  // A write failure after a complete fetch is a usage error, not a sign error.
  if (const auto message = writeTextMemoryFile(*file, session.memory.slots())) {
    printMessage(*message);
    return ExitUsage;
  }
  context.host.confirm("Texte gespeichert in " + file->string());
  return ExitOk;
}

}  // namespace lumivox
