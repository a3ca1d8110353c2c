/*
 * Looks for each glyph file among candidate paths, keeping the first one that can be read, and
 * hands the bytes to the canvas with the record layout each kind of file uses.
 */
#include "sim/glyph_sources.h"

#include "common/data_file_names.h"
#include "sim/glyph_file.h"
#include "sim/sim_canvas.h"

namespace lumivox {

namespace {

// The first of the files that can be read: those given, then the shipped file of that name.
std::optional<Bytes> firstReadable(std::vector<std::filesystem::path> files, const GlyphFilePlaces& places,
                                   const char* shippedName) {
  // `files` is taken by value, so the shipped candidates are appended after the given ones without
  // touching the caller's list.
  for (const auto& dir : places.shippedDirs) files.push_back(dir / shippedName);
  for (const auto& file : files) {
    if (auto bytes = readGlyphFileBytes(file)) return bytes;
  }
  return std::nullopt;
}

}  // namespace

FoundGlyphFiles findGlyphFiles(const GlyphFilePlaces& places) {
  return {firstReadable({places.font}, places, file_names::font),
          firstReadable({places.graphics, places.reference}, places, file_names::referenceGraphicSet),
          firstReadable({places.reference}, places, file_names::referenceGraphicSet)};
}

void useGlyphFiles(SimCanvas& canvas, FoundGlyphFiles files) {
  canvas.fontFile = GlyphFile(std::move(files.font).value_or(Bytes{}), characterSetLayout);
  canvas.graphicFile = GlyphFile(std::move(files.graphics).value_or(Bytes{}), graphicSetLayout);
  canvas.referenceGraphicFile = GlyphFile(std::move(files.reference).value_or(Bytes{}), graphicSetLayout);
}

}  // namespace lumivox
