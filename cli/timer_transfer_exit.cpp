/*
 * Maps a parameter block transfer result to the command's exit code, printing a message only when
 * the image file could not be written.
 */
#include "cli/timer_transfer_exit.h"

#include "cli/exit_codes.h"
#include "cli/error_report.h"
#include "common/data_file_names.h"
#include "common/shared_texts.h"

namespace lumivox {

int exitOfParameterBlockSend(TimerTransferResult result) {
  switch (result) {
    case TimerTransferResult::Done:
      return ExitOk;
    case TimerTransferResult::ImageFileFailed:
      printMessage(shared_texts::namedFileNotWritten(file_names::memoryImage));
      return ExitUsage;
    case TimerTransferResult::LinkFailed:
      break;
  }
  return ExitNoDisplay;
}

}  // namespace lumivox
