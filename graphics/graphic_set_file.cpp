/*
 * Converts between graphic set files and sets. Reading skips the four marker bytes and lets
 * fromBytes pad a short set with zeros, so a file of 4 bytes or fewer gives an all-zero set.
 * Writing stamps the marker and the set over the front of the file's bytes.
 */
#include "graphics/graphic_set_file.h"

#include <algorithm>

#include "common/file_read.h"

namespace lumivox {

GraphicSet graphicSetOfFile(std::span<const std::uint8_t> file) {
  if (file.size() <= GraphicFileSetOffset) return {};
  return GraphicSet::fromBytes(file.subspan(GraphicFileSetOffset));
}

void placeGraphicSet(Bytes& file, const GraphicSet& set) {
  // A 100-byte file grows to 260 bytes padded with zeros, while a 364-byte file keeps its bytes
  // 260 to 363.
  if (file.size() < GraphicFileSetEnd) file.resize(GraphicFileSetEnd, 0);
  std::copy(GraphicFileMarker.begin(), GraphicFileMarker.end(), file.begin());
  std::copy(set.bytes().begin(), set.bytes().end(),
            file.begin() + static_cast<std::ptrdiff_t>(GraphicFileSetOffset));
}

std::optional<GraphicSet> readGraphicSetFile(const std::filesystem::path& path) {
  // Only the first 260 bytes matter here, so a longer file is no error.
  const auto content = readFileUpTo(path, GraphicFileSetEnd);
  if (content.status == ReadStatus::Missing || content.status == ReadStatus::Unreadable) return std::nullopt;
  return graphicSetOfFile(content.bytes);
}

}  // namespace lumivox
