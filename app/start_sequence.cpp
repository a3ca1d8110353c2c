/*
 * Runs the two halves of the start around the display search. begin resets the unlock flag,
 * installs shipped files, fixes appPath, opens the configuration file and applies the defaults.
 * finish derives the simulation's columns, opens the data files, takes the stored port, writes the
 * mark and gathers every unwritten file into one message.
 */
#include "app/start_sequence.h"

#include "common/data_file_names.h"
#include "common/shared_texts.h"

namespace lumivox {

StartSequence::StartSequence(std::filesystem::path dataDir, std::vector<std::filesystem::path> shippedDirs)
    : settingsFile(dataDir / file_names::settings), dataDir_(std::move(dataDir)), shippedDirs_(std::move(shippedDirs)) {}

void StartSequence::begin() {
  settings.serviceUnlocked = false;
  missingShippedFiles = installShippedFiles(dataDir_, shippedDirs_);
  settings.appPath = dataDir_.string();
  // "/data" becomes "/data/"; an empty path becomes "/".
  if (settings.appPath.empty() || settings.appPath.back() != '/') settings.appPath += '/';
  settingsFile.open();
  // The defaults override the serial values; the stored port is applied only in finish.
  initDefaults(settings);
}

void StartSequence::finish() {
  settings.simColumns = settings.columnCount;
  ledDrawing = LedDrawing{};
  std::vector<std::string> notWritten;
  files = openDataFiles(dataDir_, notWritten);
  settings.port = settingsFile.storedPort();
  settingsFile.writeMarker();
  // Also takes any failure left pending from open in begin, and lists the settings file first.
  if (settingsFile.takeWriteFailure()) notWritten.insert(notWritten.begin(), file_names::settings);
  if (!notWritten.empty()) writeFailure = shared_texts::namedFilesNotWritten(notWritten);
}

}  // namespace lumivox
