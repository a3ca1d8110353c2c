// The editor's file menu entries: each opens one of the two file dialogs and acts on its choice.
#include "ui/help_page.h"
#include "ui/opendatei.h"
#include "ui/save_as.h"
#include "ui/texte.h"

namespace lumivox {

void texte::chooseTextFileToOpen() {
  opendatei dialog(this, context_.host, "*.tsp", " Textdatei laden", context_.start.files.textDir,
                   [this](const std::filesystem::path& file) { openTextFile(file); });
  addHelpKey(dialog, context_.start.files, context_.host, [] { return FileDialogHelpContext; });
  dialog.exec();
}

void texte::chooseTextFileToSave() {
  save_as dialog(this, context_.host, "*.tsp", context_.start.files.textDir,
                 [this](const std::filesystem::path& path) { return saveTextFile(path); });
  addHelpKey(dialog, context_.start.files, context_.host, [] { return FileDialogHelpContext; });
  dialog.exec();
}

void texte::chooseGraphicFileToOpen() {
  opendatei dialog(this, context_.host, "*.dgr", " Grafikdatei laden", context_.start.files.appPath,
                   [this](const std::filesystem::path& file) { openGraphicFile(file); });
  addHelpKey(dialog, context_.start.files, context_.host, [] { return FileDialogHelpContext; });
  dialog.exec();
}

}  // namespace lumivox
