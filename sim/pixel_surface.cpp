#include "sim/pixel_surface.h"

#include <algorithm>
#include <cstddef>

namespace lumivox {

namespace {

std::size_t indexOf(int x, int y, int width) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

}  // namespace

void PixelSurface::resize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), packPixel(background_));
  ++revision_;
}

void PixelSurface::clear() {
  std::fill(pixels_.begin(), pixels_.end(), packPixel(background_));
  ++revision_;
}

void PixelSurface::fill(int left, int top, int right, int bottom, std::uint32_t pixel) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, width_);
  bottom = std::min(bottom, height_);
  if (left >= right || top >= bottom) return;
  for (int y = top; y < bottom; ++y) {
    auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(indexOf(0, y, width_));
    std::fill(row + left, row + right, pixel);
  }
  ++revision_;
}

void PixelSurface::drawRectangle(int left, int top, int right, int bottom, Rgb colour) {
  const std::uint32_t pixel = packPixel(colour);
  const int pen = std::max(penWidth_, 1);
  if (2 * pen >= right - left || 2 * pen >= bottom - top) {
    fill(left, top, right, bottom, pixel);
    return;
  }
  fill(left, top, right, top + pen, pixel);
  fill(left, bottom - pen, right, bottom, pixel);
  fill(left, top + pen, left + pen, bottom - pen, pixel);
  fill(right - pen, top + pen, right, bottom - pen, pixel);
}

void PixelSurface::scrollLeftOnePixel(int right, int bottom) {
  right = std::min(right, width_);
  bottom = std::min(bottom, height_);
  if (right < 2 || bottom <= 0) return;
  for (int y = 0; y < bottom; ++y) {
    auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(indexOf(0, y, width_));
    std::copy(row + 1, row + right, row);
  }
  ++revision_;
}

void PixelSurface::copyBlock(const PixelSurface& source, int sourceX, int sourceY, int width, int height, int destX,
                             int destY) {
  // Clip the block against both surfaces, keeping source and destination in step.
  const int shiftLeft = std::max({0, -sourceX, -destX});
  const int shiftTop = std::max({0, -sourceY, -destY});
  sourceX += shiftLeft;
  destX += shiftLeft;
  sourceY += shiftTop;
  destY += shiftTop;
  width = std::min({width - shiftLeft, source.width_ - sourceX, width_ - destX});
  height = std::min({height - shiftTop, source.height_ - sourceY, height_ - destY});
  if (width <= 0 || height <= 0) return;
  // A copy within one surface reads from a snapshot, so overlapping blocks come out right.
  const std::vector<std::uint32_t> snapshot = &source == this ? pixels_ : std::vector<std::uint32_t>{};
  const std::vector<std::uint32_t>& fromPixels = &source == this ? snapshot : source.pixels_;
  for (int y = 0; y < height; ++y) {
    const auto from = fromPixels.begin() + static_cast<std::ptrdiff_t>(indexOf(sourceX, sourceY + y, source.width_));
    const auto to = pixels_.begin() + static_cast<std::ptrdiff_t>(indexOf(destX, destY + y, width_));
    std::copy(from, from + width, to);
  }
  ++revision_;
}

Rgb PixelSurface::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return background_;
  return unpackPixel(pixels_[indexOf(x, y, width_)]);
}

}  // namespace lumivox
