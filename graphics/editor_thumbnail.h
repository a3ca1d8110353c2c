#pragma once

#include "common/picture.h"
#include "graphics/graphic_set.h"
#include "graphics/graphic_thumbnail.h"

namespace lumivox {

// The pixel editor's picture of one graphic character: pixel (c, r) is a square of 7 by 7 picture pixels
// at (8c, 8r), yellow when lit and dark blue when dark, on a blue background that leaves a 1-pixel gap
// between the squares.
struct EditorThumbnail {
  static constexpr int cellSize = 8;
  static constexpr int squareSize = 7;
  static constexpr int width = GraphicCharacter::columnCount * cellSize;
  static constexpr int height = GraphicCharacter::rowCount * cellSize;
  static constexpr Rgb litColor = GraphicThumbnail::litColor;
  static constexpr Rgb darkColor = GraphicThumbnail::darkColor;
  static constexpr Rgb backgroundColor{0, 0, 192};
};

// The editor's thumbnail, 64 by 56 pixels; always 8 columns, whatever the width byte says.
Picture editorThumbnailOf(const GraphicCharacter& character);

}  // namespace lumivox
