// The editor's file menu entries: each opens one of the two file dialogs and acts on its choice.
#include "common/data_file_names.h"
#include "ui/help_page.h"
#include "ui/opendatei.h"
#include "ui/save_as.h"
#include "ui/texte.h"

namespace lumivox {

namespace {

QString patternOf(const char* extension) { return QString::fromStdString(file_names::filePattern(extension)); }
// The open dialogs list the sign backups too, whose texts and graphic set they can take.
QString patternWithBackupsOf(const char* extension) {
  return QString::fromStdString(file_names::filePatterns(extension, file_names::signBackupExtension));
}

}  // namespace

void texte::chooseTextFileToOpen() {
  opendatei dialog(this, context_.host, patternWithBackupsOf(file_names::textMemoryExtension), " Textdatei laden",
                   context_.model.files().textDir, [this](const std::filesystem::path& file) { openTextFile(file); });
  addHelpKey(dialog, context_.model.files(), context_.host, [] { return FileDialogHelpContext; });
  dialog.exec();
}

void texte::chooseTextFileToSave() {
  save_as dialog(this, context_.host, patternOf(file_names::textMemoryExtension), context_.model.files().textDir,
                 [this](const std::filesystem::path& path) { return saveTextFile(path); });
  addHelpKey(dialog, context_.model.files(), context_.host, [] { return FileDialogHelpContext; });
  dialog.exec();
}

void texte::chooseGraphicFileToOpen() {
  opendatei dialog(this, context_.host, patternWithBackupsOf(file_names::graphicSetExtension), " Grafikdatei laden",
                   context_.model.files().appPath,
                   [this](const std::filesystem::path& file) { openGraphicFile(file); });
  addHelpKey(dialog, context_.model.files(), context_.host, [] { return FileDialogHelpContext; });
  dialog.exec();
}

}  // namespace lumivox
