/*
 * Builds a picture of one colour; a negative width or height becomes zero, leaving no pixels.
 */
#include "common/picture.h"

#include <algorithm>

namespace lumivox {

Picture::Picture(int width, int height, Rgb colour)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), packPixel(colour)) {}

}  // namespace lumivox
