#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "common/rgb.h"

namespace lumivox {

// A pixel as pictures keep it: 0xFFRRGGBB, ready to be shown as a 32-bit RGB image.
constexpr std::uint32_t packPixel(Rgb colour) {
  return 0xFF000000u | (std::uint32_t{colour.r} << 16) | (std::uint32_t{colour.g} << 8) | colour.b;
}
constexpr Rgb unpackPixel(std::uint32_t pixel) {
  return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
          static_cast<std::uint8_t>(pixel)};
}

// A small RGB bitmap in memory: the simulated display, the thumbnail of a graphic character. The windows show
// it and the renderer writes it to files without knowing what it shows.
class Picture {
 public:
  Picture() = default;
  // width by height pixels of one colour.
  Picture(int width, int height, Rgb colour = {});

  int width() const { return width_; }
  int height() const { return height_; }
  // The colour at (x, y), 0 <= x < width(), 0 <= y < height().
  Rgb at(int x, int y) const { return unpackPixel(pixels_[indexOf(x, y)]); }
  void set(int x, int y, Rgb colour) { pixels_[indexOf(x, y)] = packPixel(colour); }
  // All pixels, row by row from the top left, width() per row.
  std::span<const std::uint32_t> pixels() const { return pixels_; }
  std::span<std::uint32_t> pixels() { return pixels_; }

  bool operator==(const Picture&) const = default;

 private:
  std::size_t indexOf(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace lumivox
