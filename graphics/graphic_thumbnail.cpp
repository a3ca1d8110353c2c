#include "graphics/graphic_thumbnail.h"

namespace lumivox {

GraphicThumbnail thumbnailOf(const GraphicCharacter& character) {
  GraphicThumbnail thumbnail;
  for (int y = 0; y < GraphicThumbnail::height; ++y) {
    for (int x = 0; x < GraphicThumbnail::width; ++x) {
      const bool lit = character.pixel(x / GraphicThumbnail::pixelSize, y / GraphicThumbnail::pixelSize);
      thumbnail.pixels[static_cast<std::size_t>(y * GraphicThumbnail::width + x)] =
          lit ? GraphicThumbnail::litColor : GraphicThumbnail::darkColor;
    }
  }
  return thumbnail;
}

std::array<GraphicThumbnail, GraphicSet::characterCount> thumbnailsOf(const GraphicSet& set) {
  std::array<GraphicThumbnail, GraphicSet::characterCount> thumbnails;
  for (std::size_t g = 0; g < thumbnails.size(); ++g) thumbnails[g] = thumbnailOf(set.character(g));
  return thumbnails;
}

}  // namespace lumivox
