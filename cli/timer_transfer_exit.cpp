#include "cli/timer_transfer_exit.h"

#include <iostream>

#include "cli/display_commands.h"
#include "common/data_file_names.h"
#include "textmem/memory_image.h"

namespace lumivox {

int exitOfParameterBlockSend(TimerTransferResult result) {
  switch (result) {
    case TimerTransferResult::Done:
      return ExitOk;
    case TimerTransferResult::ImageFileFailed:
      std::cerr << "Die Datei " << file_names::memoryImage << " kann nicht geschrieben werden !" << std::endl;
      return ExitUsage;
    case TimerTransferResult::LinkFailed:
      break;
  }
  return ExitNoDisplay;
}

}  // namespace lumivox
