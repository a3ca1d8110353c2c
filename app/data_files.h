#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lumivox {

// The data directory (the program directory of the system) and the names of the files that live in it.
struct DataFiles {
  static constexpr const char* fontFileName = "VE2004_2.DFN";
  static constexpr const char* activeGraphicFileName = "VA2000.DGR";
  static constexpr const char* referenceGraphicFileName = "orig_gs.dgs";
  static constexpr const char* textFileName = "VA2000.TSP";
  static constexpr const char* imageFileName = "anzeige.dat";
  static constexpr const char* helpFileName = "Va2000.html";

  std::filesystem::path appPath;
  std::filesystem::path fontDir, graphicDir, textDir;
  std::string fontName = fontFileName;
  std::string graphicName = activeGraphicFileName;
  std::string textName = textFileName;

  std::filesystem::path fontFile() const { return fontDir / fontName; }
  std::filesystem::path graphicFile() const { return graphicDir / graphicName; }
  std::filesystem::path textFile() const { return textDir / textName; }
  std::filesystem::path referenceGraphicFile() const { return appPath / referenceGraphicFileName; }
  std::filesystem::path imageFile() const { return appPath / imageFileName; }
  std::filesystem::path helpFile() const { return appPath / helpFileName; }
};

// $XDG_DATA_HOME/lumivox, else ~/.local/share/lumivox.
std::filesystem::path defaultDataDirectory();

// Creates the data directory and copies into it each shipped file it lacks. Returns the names that could
// not be copied (an empty list when all is well).
std::vector<std::string> installShippedFiles(const std::filesystem::path& dataDir,
                                             const std::vector<std::filesystem::path>& shippedDirs);

// Sets the file names at their start values, creates missing data files empty, and lays the reference
// graphic set over the active one: bytes past the reference's length stay as they were.
DataFiles openDataFiles(const std::filesystem::path& appPath);

}  // namespace lumivox
