#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "app/data_files.h"
#include "app/program_settings.h"
#include "app/settings_file.h"
#include "sim/led_drawing.h"

namespace lumivox {

// What the start sequence sets up and what lives until the program ends. The display search runs between
// begin() and finish(); the main window drives the order.
class StartSequence {
 public:
  // dataDir is the program directory; shippedDirs are searched for the files that ship with the program.
  StartSequence(std::filesystem::path dataDir, std::vector<std::filesystem::path> shippedDirs);

  // Clears serviceUnlocked, sets appPath, opens "VA2000.ini" (zeroed when short) and calls initDefaults.
  void begin();
  // After the search: simColumns, the LED values, the data files with the reference graphic set laid over the
  // active one, the stored port with its check, and the mark in record 10.
  void finish();
  ProgramSettings settings;
  LedDrawing ledDrawing;
  DataFiles files;
  SettingsFile settingsFile;
  std::vector<std::string> missingShippedFiles;
  // The files that could not be written while starting (the configuration file, data files that had to be
  // made or laid over), for the main window to tell once it is up.
  std::optional<Message> writeFailure;
  // The image file holds the memory image read from the display in this run: a graphic fetch takes it from
  // there. The text window clears it when it opens.
  bool imageFetched = false;

 private:
  std::filesystem::path dataDir_;
  std::vector<std::filesystem::path> shippedDirs_;
};

}  // namespace lumivox
