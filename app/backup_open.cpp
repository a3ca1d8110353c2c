#include "app/backup_open.h"

#include "app/sign_backup.h"
#include "common/data_file_names.h"
#include "graphics/graphic_fetch.h"
#include "textmem/text_area.h"

namespace lumivox {

TextFileResult readTextsToOpen(const std::filesystem::path& file) {
  if (!file_names::isSignBackup(file)) return readTextMemoryFile(file.parent_path(), file.filename().string());
  const SignBackupRead read = readSignBackupFile(file);
  if (!read.backup) return {std::nullopt, read.message};
  return slotsFromTextArea(read.backup->image.textArea());
}

std::optional<std::filesystem::path> graphicSetFileFromBackup(Host& host, const DataFiles& files,
                                                              const std::filesystem::path& backupFile) {
  const SignBackupRead read = readSignBackupFile(backupFile);
  if (!read.backup) {
    show(host, *read.message);
    return std::nullopt;
  }
  const std::filesystem::path target = files.appPath / file_names::fetchedGraphicSet;
  const GraphicSet set = GraphicSet::fromBytes(read.backup->image.graphicArea());
  if (!placeGraphicSetOverReference(host, set, files.referenceGraphicFile(), target)) return std::nullopt;
  return target;
}

}  // namespace lumivox
