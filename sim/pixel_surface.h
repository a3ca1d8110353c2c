#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "common/rgb.h"

namespace lumivox {

// A pixel as the surfaces keep it: 0xFFRRGGBB, ready to be shown as a 32-bit RGB image.
constexpr std::uint32_t packPixel(Rgb colour) {
  return 0xFF000000u | (std::uint32_t{colour.r} << 16) | (std::uint32_t{colour.g} << 8) | colour.b;
}
constexpr Rgb unpackPixel(std::uint32_t pixel) {
  return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
          static_cast<std::uint8_t>(pixel)};
}

// A picture box of the simulation (`pic2` or `Pab`): a plain RGB buffer with exactly the drawing operations
// the simulation uses. Every operation clips to the surface; nothing reads or writes outside it.
class PixelSurface {
 public:
  int width() const { return width_; }
  int height() const { return height_; }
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
  std::span<const std::uint32_t> pixels() const { return pixels_; }
  // Counts the changes of the picture, so a viewer or recorder can tell a changed picture from the last one.
  std::uint64_t revision() const { return revision_; }

 private:
  void fill(int left, int top, int right, int bottom, std::uint32_t pixel);

  int width_ = 0;
  int height_ = 0;
  int penWidth_ = 1;
  Rgb background_{};
  std::vector<std::uint32_t> pixels_;
  std::uint64_t revision_ = 0;
};

}  // namespace lumivox
