/*
 * Implements the drawing operations of PixelSurface on a Picture whose pixels are packed 32-bit
 * values stored row by row. Every write first clips its rectangle to the surface, so callers may
 * pass coordinates partly or wholly outside it, and an area clipped to nothing returns without
 * change. resize and clear always increment revision_, while fill, scrollLeftOnePixel and
 * copyBlock do so only when they touch a non-empty area. drawRectangle builds an outline from up
 * to four fills, and copyBlock clips source and destination together so they stay aligned.
 */
#include "sim/pixel_surface.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace lumivox {

namespace {

// Row-major offset computed in size_t so large products cannot overflow int; for example (3, 2) on
// width 10 gives 23.
std::size_t indexOf(int x, int y, int width) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

}  // namespace

// Replaces the picture wholesale, so every old pixel is lost; the pen width and background colour
// stay as they were.
void PixelSurface::resize(int width, int height) {
  picture_ = Picture(width, height, background_);
  ++revision_;
}

void PixelSurface::clear() {
  // Uses the background colour as it is now, so a setBackground takes effect on the picture only
  // at the next clear or resize.
  std::ranges::fill(picture_.pixels(), packPixel(background_));
  ++revision_;
}

void PixelSurface::fill(int left, int top, int right, int bottom, std::uint32_t pixel) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, width());
  bottom = std::min(bottom, height());
  // Bounds are half-open (right and bottom excluded); an inverted or fully clipped rectangle
  // returns before revision_ is incremented.
  if (left >= right || top >= bottom) return;
  for (int y = top; y < bottom; ++y) {
    auto row = picture_.pixels().begin() + static_cast<std::ptrdiff_t>(indexOf(0, y, width()));
    std::fill(row + left, row + right, pixel);
  }
  ++revision_;
}

void PixelSurface::drawRectangle(int left, int top, int right, int bottom, Rgb colour) {
  const std::uint32_t pixel = packPixel(colour);
  const int pen = std::max(penWidth_, 1);
  // A pen of zero or less counts as 1. When two pens would meet or overlap, the whole rectangle is
  // filled; for example pen 4 on a width of 7 gives 8 >= 7.
  if (2 * pen >= right - left || 2 * pen >= bottom - top) {
    fill(left, top, right, bottom, pixel);
    return;
  }
  // Top and bottom strips span the full width; the side strips run only between them, so no pixel
  // is written twice.
  fill(left, top, right, top + pen, pixel);
  fill(left, bottom - pen, right, bottom, pixel);
  fill(left, top + pen, left + pen, bottom - pen, pixel);
  fill(right - pen, top + pen, right, bottom - pen, pixel);
}

void PixelSurface::scrollLeftOnePixel(int right, int bottom) {
  right = std::min(right, width());
  bottom = std::min(bottom, height());
  // Fewer than two columns leave nothing to move.
  if (right < 2 || bottom <= 0) return;
  for (int y = 0; y < bottom; ++y) {
    auto row = picture_.pixels().begin() + static_cast<std::ptrdiff_t>(indexOf(0, y, width()));
    // Moving to the left is allowed for std::copy because the destination starts before the source
    // range.
    std::copy(row + 1, row + right, row);
  }
  ++revision_;
}

void PixelSurface::copyBlock(const PixelSurface& source, int sourceX, int sourceY, int width, int height, int destX,
                             int destY) {
  // Clip the block against both surfaces, keeping source and destination in step.
  const int shiftLeft = std::max({0, -sourceX, -destX});
  const int shiftTop = std::max({0, -sourceY, -destY});
  // Negative coordinates move both corners by the same amount: sourceX -3, destX 5 and width 10
  // give shift 3, sourceX 0, destX 8 and width 7 before the size clip.
  sourceX += shiftLeft;
  destX += shiftLeft;
  sourceY += shiftTop;
  destY += shiftTop;
  width = std::min({width - shiftLeft, source.width() - sourceX, this->width() - destX});
  height = std::min({height - shiftTop, source.height() - sourceY, this->height() - destY});
  if (width <= 0 || height <= 0) return;
  // A copy within one surface reads from a snapshot, so overlapping blocks come out right.
  const auto sourcePixels = source.pixels();
  // Only a copy within one surface pays for the snapshot; otherwise the vector stays empty and
  // rows are read straight from the source.
  const std::vector<std::uint32_t> snapshot =
      &source == this ? std::vector<std::uint32_t>(sourcePixels.begin(), sourcePixels.end())
                      : std::vector<std::uint32_t>{};
  const std::span<const std::uint32_t> fromPixels = &source == this ? std::span<const std::uint32_t>(snapshot)
                                                                    : sourcePixels;
  for (int y = 0; y < height; ++y) {
    const auto from = fromPixels.begin() + static_cast<std::ptrdiff_t>(indexOf(sourceX, sourceY + y, source.width()));
    const auto to = picture_.pixels().begin() + static_cast<std::ptrdiff_t>(indexOf(destX, destY + y, this->width()));
    std::copy(from, from + width, to);
  }
  ++revision_;
}

Rgb PixelSurface::pixel(int x, int y) const {
  // A read outside the picture gives the background colour instead of failing.
  if (x < 0 || y < 0 || x >= width() || y >= height()) return background_;
  return picture_.at(x, y);
}

}  // namespace lumivox
