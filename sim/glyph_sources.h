#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "common/bytes.h"

namespace lumivox {

class SimCanvas;

// Where a simulation looks for its glyph files: the files in use, then the shipped ones.
struct GlyphFilePlaces {
  std::filesystem::path font;       // the character set in use
  std::filesystem::path graphics;   // the graphic set in use
  std::filesystem::path reference;  // the reference graphic set, which also holds the effect star's frames
  // Where the character set and the reference graphic set ship with the program, searched in order.
  std::vector<std::filesystem::path> shippedDirs;
};

// The bytes of each glyph file found; nothing where no file could be read.
struct FoundGlyphFiles {
  std::optional<Bytes> font;
  std::optional<Bytes> graphics;
  std::optional<Bytes> reference;
};

// Each file where it is in use first, then the shipped one, so a data directory the program has not set up
// yet still has them. A graphic set that cannot be read gives way to the reference set it would be made from.
FoundGlyphFiles findGlyphFiles(const GlyphFilePlaces& places);

// Gives the canvas the files found; a missing one reads as empty.
void useGlyphFiles(SimCanvas& canvas, FoundGlyphFiles files);

}  // namespace lumivox
