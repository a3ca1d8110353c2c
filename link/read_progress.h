#pragma once

#include <cstddef>

#include "common/rgb.h"

namespace lumivox {

// One segment of the memory read's progress bar: from x0 to x1 over the bar's full height.
struct ProgressSegment {
  int x0 = 0;
  int x1 = 0;
  Rgb color;
};

// The segment to draw after bytesReceived bytes on a bar barWidth pixels wide whose last segment ended at
// previousX. The bar is scaled to 6,912 bytes, so it is full before the read ends; the colour runs from red
// to green.
ProgressSegment readProgressSegment(std::size_t bytesReceived, int barWidth, int previousX);

// The segment to draw after block `block` (counted from 1) of a memory write: the bar is full at block 26 and
// runs from red through orange to green; a later block stays within the bar.
ProgressSegment writeProgressSegment(std::size_t block, int barWidth, int previousX);

}  // namespace lumivox
