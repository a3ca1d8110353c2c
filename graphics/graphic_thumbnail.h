#pragma once

#include <array>

#include "common/picture.h"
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
};

// The thumbnail of one character, 16 by 14 pixels; always 8 columns, whatever its width byte says.
Picture thumbnailOf(const GraphicCharacter& character);
// The thumbnails of characters 0 to 31 of a set.
std::array<Picture, GraphicSet::characterCount> thumbnailsOf(const GraphicSet& set);

}  // namespace lumivox
