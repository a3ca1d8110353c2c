#pragma once

#include <array>
#include <cstddef>

#include "common/rgb.h"
#include "graphics/graphic_set.h"

namespace lumivox {

// The picker's picture of one graphic character: each pixel of the character as a square of 2 by 2 picture
// pixels, yellow when lit and dark blue when dark. The window only shows it.
struct GraphicThumbnail {
  static constexpr int pixelSize = 2;
  static constexpr int width = GraphicCharacter::columnCount * pixelSize;
  static constexpr int height = GraphicCharacter::rowCount * pixelSize;
  static constexpr Rgb litColor{255, 255, 0};
  static constexpr Rgb darkColor{0, 0, 128};

  // Row by row from the top left.
  std::array<Rgb, static_cast<std::size_t>(width * height)> pixels{};

  // The colour at picture pixel (x, y), 0 <= x < 16, 0 <= y < 14.
  Rgb at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }

  friend bool operator==(const GraphicThumbnail&, const GraphicThumbnail&) = default;
};

// The thumbnail of one character; always 8 columns, whatever its width byte says.
GraphicThumbnail thumbnailOf(const GraphicCharacter& character);
// The thumbnails of characters 0 to 31 of a set.
std::array<GraphicThumbnail, GraphicSet::characterCount> thumbnailsOf(const GraphicSet& set);

}  // namespace lumivox
