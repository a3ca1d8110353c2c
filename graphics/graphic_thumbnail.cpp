/*
 * Draws graphic characters as enlarged two-colour pictures for the picker, one picture per
 * character of a set.
 */
#include "graphics/graphic_thumbnail.h"

namespace lumivox {

Picture thumbnailOf(const GraphicCharacter& character) {
  Picture thumbnail(GraphicThumbnail::width, GraphicThumbnail::height);
  for (int y = 0; y < GraphicThumbnail::height; ++y) {
    for (int x = 0; x < GraphicThumbnail::width; ++x) {
      // Integer division maps each 2 by 2 block to one character pixel: picture pixel (5, 3) shows
      // character pixel (2, 1).
      const bool lit = character.pixel(x / GraphicThumbnail::pixelSize, y / GraphicThumbnail::pixelSize);
      thumbnail.set(x, y, lit ? GraphicThumbnail::litColor : GraphicThumbnail::darkColor);
    }
  }
  return thumbnail;
}

std::array<Picture, GraphicSet::characterCount> thumbnailsOf(const GraphicSet& set) {
  std::array<Picture, GraphicSet::characterCount> thumbnails;
  for (std::size_t g = 0; g < thumbnails.size(); ++g) thumbnails[g] = thumbnailOf(set.character(g));
  return thumbnails;
}

}  // namespace lumivox
