#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/data_file_names.h"
#include "sim/glyph_sources.h"

namespace lumivox {

// The data directory (the program directory of the system) and where its files are.
struct DataFiles {
  std::filesystem::path appPath;
  std::filesystem::path fontDir, graphicDir, textDir;
  std::string fontName = file_names::font;
  std::string graphicName = file_names::activeGraphicSet;
  std::string textName = file_names::textMemory;

  std::filesystem::path fontFile() const { return fontDir / fontName; }
  std::filesystem::path graphicFile() const { return graphicDir / graphicName; }
  std::filesystem::path textFile() const { return textDir / textName; }
  std::filesystem::path referenceGraphicFile() const { return appPath / file_names::referenceGraphicSet; }
  std::filesystem::path imageFile() const { return appPath / file_names::memoryImage; }
  std::filesystem::path helpFile() const { return appPath / file_names::help; }
};

// $XDG_DATA_HOME/lumivox, else ~/.local/share/lumivox.
std::filesystem::path defaultDataDirectory();

// Where the shipped files are: beside the program in the build tree, ../share/lumivox once installed.
std::vector<std::filesystem::path> shippedDirectories(const std::filesystem::path& programDir);

// Where a simulation finds its glyph files: the files in use, then those shipped in shippedDirs.
GlyphFilePlaces glyphFilePlaces(const DataFiles& files, std::vector<std::filesystem::path> shippedDirs);

// Creates the data directory and copies into it each shipped file it lacks; the help page is also replaced
// when the shipped one is newer. Every other file of the directory is left as it is. Returns the names that
// could not be copied (an empty list when all is well).
std::vector<std::string> installShippedFiles(const std::filesystem::path& dataDir,
                                             const std::vector<std::filesystem::path>& shippedDirs);

// Sets the file names at their start values, creates missing data files empty, and lays the reference
// graphic set over the active one: bytes past the reference's length stay as they were. Adds to notWritten
// the name of each file that could not be made or written; such a file is left as it was.
DataFiles openDataFiles(const std::filesystem::path& appPath, std::vector<std::string>& notWritten);

}  // namespace lumivox
