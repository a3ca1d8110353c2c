/*
 * Runs a Qt file dialog with German labels to save or open a timer table file, and returns the
 * first selected path, or nothing when the dialog is cancelled or nothing was selected.
 */
#include "ui/timer_file_dialog.h"

#include <QFileDialog>

namespace lumivox {

std::optional<std::filesystem::path> chooseTimerTableFile(QWidget* parent, TimerFileChoice choice,
                                                          const std::filesystem::path& startDirectory) {
  const bool save = choice == TimerFileChoice::Save;
  QFileDialog dialog(parent, save ? "Timertabelle speichern unter" : "Timertabelle öffnen",
                     QString::fromStdString(startDirectory.string()), "Alle Dateien (*)");
  dialog.setObjectName("timerFileDialog");
  // Qt's own dialog, so the German labels below are the ones shown.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Saving accepts a new name, while opening accepts only a file that exists.
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (save) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setLabelText(QFileDialog::LookIn, "Suchen in:");
  dialog.setLabelText(QFileDialog::FileName, "Dateiname:");
  dialog.setLabelText(QFileDialog::FileType, "Dateityp:");
  // The & marks the Alt key letter: S when saving, f when opening.
  dialog.setLabelText(QFileDialog::Accept, save ? "&Speichern" : "Ö&ffnen");
  dialog.setLabelText(QFileDialog::Reject, "Abbrechen");
  // A dialog can be accepted with an empty selection, and that counts as no choice.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return std::filesystem::path(dialog.selectedFiles().front().toStdString());
}

}  // namespace lumivox
