#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "common/bytes.h"
#include "graphics/graphic_set.h"

namespace lumivox {

// A graphic set file (".dgr", the same layout as ".dgs"): four marker bytes 0xFF, the 256 bytes of the set,
// then any further bytes, which belong to the file and are carried along whenever a set is written into it.
inline constexpr std::array<std::uint8_t, 4> GraphicFileMarker = {0xFF, 0xFF, 0xFF, 0xFF};
inline constexpr std::size_t GraphicFileSetOffset = GraphicFileMarker.size();
inline constexpr std::size_t GraphicFileSetEnd = GraphicFileSetOffset + GraphicSet::byteCount;
// Far beyond any graphic set file (the reference set has 364 bytes); larger files are not taken whole.
inline constexpr std::size_t maxGraphicFileBytes = std::size_t{1} << 20;

// The set at offsets 4 to 259 of a graphic set file of any length and content; bytes it lacks count as 0.
GraphicSet graphicSetOfFile(std::span<const std::uint8_t> file);
// Writes the marker and the set at offsets 0 to 259 of a graphic set file's bytes and keeps every byte from
// 260 on; a shorter file grows to 260 bytes.
void placeGraphicSet(Bytes& file, const GraphicSet& set);
// The set in the graphic set file at `path`, however long the file is; nullopt when it is missing or cannot
// be read.
std::optional<GraphicSet> readGraphicSetFile(const std::filesystem::path& path);

}  // namespace lumivox
