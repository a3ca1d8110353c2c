#pragma once

#include <cstdint>
#include <span>

#include "common/picture.h"

namespace lumivox {

// A picture box of the simulation (`pic2` or `Pab`): a picture with exactly the drawing operations the
// simulation uses. Every operation clips to the surface; nothing reads or writes outside it.
class PixelSurface {
 public:
  int width() const { return picture_.width(); }
  int height() const { return picture_.height(); }
  int penWidth() const { return penWidth_; }
  void setPenWidth(int penWidth) { penWidth_ = penWidth; }
  Rgb background() const { return background_; }
  void setBackground(Rgb colour) { background_ = colour; }

  // New size; the whole picture becomes the background colour.
  void resize(int width, int height);
  // Fills the whole picture with the background colour.
  void clear();

  // The outline of the rectangle from (left, top) up to but not including (right, bottom), drawn with the
  // pen width inside that rectangle; a pen at least half as wide as the rectangle fills it.
  void drawRectangle(int left, int top, int right, int bottom, Rgb colour);
  // Moves the pixels of the rectangle (0, 0)-(right, bottom) one pixel to the left; the uncovered column
  // right - 1 keeps its old pixels until it is drawn again.
  void scrollLeftOnePixel(int right, int bottom);
  // Copies a block of `source` with its top left at (sourceX, sourceY) to (destX, destY).
  void copyBlock(const PixelSurface& source, int sourceX, int sourceY, int width, int height, int destX, int destY);

  // The colour at (x, y); the background colour outside the picture.
  Rgb pixel(int x, int y) const;
  // All pixels, row by row, width() per row.
  std::span<const std::uint32_t> pixels() const { return picture_.pixels(); }
  const Picture& picture() const { return picture_; }
  // Counts the changes of the picture, so a viewer or recorder can tell a changed picture from the last one.
  std::uint64_t revision() const { return revision_; }

 private:
  void fill(int left, int top, int right, int bottom, std::uint32_t pixel);

  int penWidth_ = 1;
  Rgb background_{};
  Picture picture_;
  std::uint64_t revision_ = 0;
};

}  // namespace lumivox
