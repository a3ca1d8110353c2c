/*
 * Builds the timer window's messages and decides whether the window may close. A transfer result
 * maps to an optional message. Leaving first stores the table in the image file and asks the
 * operator only when that store fails.
 */
#include "timers/timer_window_steps.h"

#include "common/data_file_names.h"
#include "common/shared_texts.h"

namespace lumivox {

Message timersNotStoredQuestion() {
  return {std::string("Die Timer konnten nicht in ") + file_names::memoryImage +
              " gesichert werden. Fenster trotzdem schließen ? Timer, die nicht gesendet oder mit "
              "\"Timertabelle speichern unter\" gesichert wurden, gehen dabei verloren.",
          std::string(shared_texts::errorTitle), MessageIcon::Warning};
}

std::optional<Message> messageAfterTimerTransfer(TimerTransferResult result) {
  // Only ImageFileFailed gives a message. Every other result gives nothing.
  if (result != TimerTransferResult::ImageFileFailed) return std::nullopt;
  return shared_texts::namedFileNotWritten(file_names::memoryImage);
}

bool leaveTimerWindow(Host& host, const std::filesystem::path& imageFile, const TimerTable& table,
                      std::uint8_t columnCount) {
  // A successful store closes the window without any question. The question comes only on failure.
  if (storeTimerTable(imageFile, table, columnCount)) return true;
  return ask(host, timersNotStoredQuestion());
}

}  // namespace lumivox
