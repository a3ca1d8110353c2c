#include "app/start_sequence.h"

#include "common/data_file_names.h"

namespace lumivox {

StartSequence::StartSequence(std::filesystem::path dataDir, std::vector<std::filesystem::path> shippedDirs)
    : settingsFile(dataDir / file_names::settings), dataDir_(std::move(dataDir)), shippedDirs_(std::move(shippedDirs)) {}

void StartSequence::begin() {
  settings.serviceUnlocked = false;
  missingShippedFiles = installShippedFiles(dataDir_, shippedDirs_);
  settings.appPath = dataDir_.string();
  if (settings.appPath.empty() || settings.appPath.back() != '/') settings.appPath += '/';
  settingsFile.open();
  initDefaults(settings);
}

void StartSequence::finish() {
  settings.simColumns = settings.columnCount;
  ledDrawing = LedDrawing{};
  files = openDataFiles(dataDir_);
  settings.portText = settingsFile.storedPortText();
  settingsFile.writeMarker();
}

}  // namespace lumivox
