/*
 * Decides how the open dialogs read a chosen file. A name that matches the sign-backup pattern is
 * parsed as a backup, and its text area or graphic area is taken out of it. Any other name is read
 * directly as a text memory file or a graphic set file. For graphics, the backup's set is written
 * into the fixed fetched-set file in the program directory, and that path is returned in place of
 * the backup.
 */
#include "app/backup_open.h"

#include "app/sign_backup.h"
#include "common/data_file_names.h"
#include "common/shared_texts.h"
#include "graphics/graphic_fetch.h"
#include "graphics/graphic_set_file.h"
#include "textmem/directory_listing.h"
#include "textmem/text_area.h"

namespace lumivox {

namespace {

// By the rule the dialogs list files by, so that what they list as a backup is read as one.
bool isSignBackup(const std::filesystem::path& file) {
  return matchesPattern(file.filename().string(), file_names::filePattern(file_names::signBackupExtension));
}

}  // namespace

TextFileResult readTextsToOpen(const std::filesystem::path& file) {
  if (!isSignBackup(file)) return readTextMemoryFile(file.parent_path(), file.filename().string());
  const SignBackupRead read = readSignBackupFile(file);
  // A refused backup passes its message on with no slots, like a refused text memory file.
  if (!read.backup) return {std::nullopt, read.message};
  return slotsFromTextArea(read.backup->image.textArea());
}

std::optional<std::filesystem::path> graphicSetFileToOpen(Host& host, const DataFiles& files,
                                                          const std::filesystem::path& file) {
  if (!isSignBackup(file)) {
    if (readGraphicSetFile(file)) return file;
    show(host, shared_texts::namedFileNotReadable(file.string()));
    return std::nullopt;
  }
  const SignBackupRead read = readSignBackupFile(file);
  if (!read.backup) {
    show(host, *read.message);
    return std::nullopt;
  }
  // The same fixed file a graphic fetch writes. A backup's set is written there and never opened
  // in place.
  const std::filesystem::path target = files.appPath / file_names::fetchedGraphicSet;
  const GraphicSet set = GraphicSet::fromBytes(read.backup->image.graphicArea());
  if (!placeGraphicSetOverReference(host, set, files.referenceGraphicFile(), target)) return std::nullopt;
  return target;
}

}  // namespace lumivox
