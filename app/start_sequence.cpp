#include "app/start_sequence.h"

namespace lumivox {

StartSequence::StartSequence(std::filesystem::path dataDir, std::vector<std::filesystem::path> shippedDirs)
    : settingsFile(dataDir / SettingsFile::fileName), dataDir_(std::move(dataDir)), shippedDirs_(std::move(shippedDirs)) {}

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
