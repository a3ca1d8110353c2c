// Graphic set files (".dgr", ".dgs"): the set taken from bytes and from disk, a set written into a file of
// any content, and the characters read from the set.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "common/data_file_names.h"
#include "fuzz/fuzz_input.h"
#include "graphics/graphic_set_file.h"

using namespace lumivox;

namespace {

std::uint8_t fileByte(std::span<const std::uint8_t> file, std::size_t at) { return at < file.size() ? file[at] : 0; }

void checkCharacters(const GraphicSet& set) {
  for (std::size_t g = 0; g < GraphicSet::characterCount + 2; ++g) {
    const GraphicCharacter c = set.character(g);
    for (int row = -1; row <= GraphicCharacter::rowCount; ++row) {
      for (int column = -1; column <= GraphicCharacter::columnCount; ++column) {
        const bool inside = g < GraphicSet::characterCount && row >= 0 && row < GraphicCharacter::rowCount &&
                            column >= 0 && column < GraphicCharacter::columnCount;
        const bool lit = inside && (set.bytes()[g * 8 + 1 + static_cast<std::size_t>(row)] >> (7 - column) & 1);
        fuzz::require(c.pixel(column, row) == lit);
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> file(data, size);
  const GraphicSet set = graphicSetOfFile(file);
  for (std::size_t i = 0; i < GraphicSet::byteCount; ++i) {
    fuzz::require(set.bytes()[i] == fileByte(file, GraphicFileSetOffset + i));
  }
  const auto path = fuzz::scratch().write(file_names::activeGraphicSet, file);
  const auto read = readGraphicSetFile(path);
  fuzz::require(read.has_value() && *read == set);
  checkCharacters(set);

  // Another set written over the file: marker and set in front, every byte after them kept.
  GraphicSet other;
  for (std::size_t g = 0; g < GraphicSet::characterCount; ++g) {
    GraphicCharacter c = set.character(GraphicSet::characterCount - 1 - g);
    c.setPixel(static_cast<int>(g % 10) - 1, static_cast<int>(g % 9) - 1, g % 2 == 0);
    other.setCharacter(g, c);
  }
  Bytes rewritten(file.begin(), file.end());
  placeGraphicSet(rewritten, other);
  fuzz::require(rewritten.size() == std::max(size, GraphicFileSetEnd));
  fuzz::require(std::equal(GraphicFileMarker.begin(), GraphicFileMarker.end(), rewritten.begin()));
  fuzz::require(graphicSetOfFile(rewritten) == other);
  fuzz::require(size <= GraphicFileSetEnd ||
                std::equal(file.begin() + GraphicFileSetEnd, file.end(), rewritten.begin() + GraphicFileSetEnd));
  return 0;
}
