/*
 * Draws a graphic character as the pixel editor's enlarged picture: each picture pixel takes its
 * colour from the character pixel whose 8-pixel cell covers it, or the background in the gap.
 */
#include "graphics/editor_thumbnail.h"

namespace lumivox {

Picture editorThumbnailOf(const GraphicCharacter& character) {
  using T = EditorThumbnail;
  Picture thumbnail(T::width, T::height);
  for (int y = 0; y < T::height; ++y) {
    for (int x = 0; x < T::width; ++x) {
      const bool inSquare = x % T::cellSize < T::squareSize && y % T::cellSize < T::squareSize;
      const bool lit = character.pixel(x / T::cellSize, y / T::cellSize);
      thumbnail.set(x, y, !inSquare ? T::backgroundColor : lit ? T::litColor : T::darkColor);
    }
  }
  return thumbnail;
}

}  // namespace lumivox
