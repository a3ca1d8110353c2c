#pragma once

#include "app/sign_backup.h"

namespace lumivox {

// What a backup holds, as show-backup lists it.
struct BackupSummary {
  int textsUsed = 0;          // slots with at least one byte, of 51
  int graphicCharacters = 0;  // graphic characters with at least one lit pixel, of 32
  int timersSet = 0;          // active timer rows, of 32
  bool timerBlockOn = false;

  friend bool operator==(const BackupSummary&, const BackupSummary&) = default;
};

// Reads the image's three areas as the editor, the graphic set and the timer window would.
BackupSummary summaryOf(const SignBackup& backup);

}  // namespace lumivox
