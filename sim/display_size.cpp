/*
 * Picks the LED cell of a size entry from the shared geometry table and places the picture and its
 * frame in the window.
 */
#include "sim/display_size.h"

#include <algorithm>
#include <cstddef>

#include "sim/led_drawing.h"

namespace lumivox {

DisplaySize displaySize(int listIndex) {
  // An index outside 0 to 2 takes the nearest entry, so the table is read only at offsets 1 to 11.
  const auto s = static_cast<std::size_t>(std::clamp(listIndex, 0, displaySizeCount - 1));
  return {LedGeometryTable[s + 1], LedGeometryTable[s + 5], static_cast<int>(s) + 2,
          static_cast<std::uint8_t>(LedGeometryTable[s + 9])};
}

std::vector<int> offeredSizeDigits(int columnCount) {
  std::vector<int> digits{1};
  if (columnCount < 129) digits.push_back(2);
  if (columnCount < 97) digits.push_back(3);
  return digits;
}

CanvasLayout canvasLayout(int columnCount, const DisplaySize& size, int windowWidth, int pic2Top) {
  CanvasLayout layout{};
  layout.pic2Width = columnCount * size.ledPitch;
  layout.pic2Height = 7 * size.ledPitch - 1;
  // Centred by integer division; e.g. 80 columns at pitch 5 give width 400, so a 600-wide window
  // puts the left edge at 100.
  layout.pic2Left = (windowWidth - layout.pic2Width) / 2;
  layout.pic2Top = pic2Top;
  layout.p1Left = layout.pic2Left - 8;
  layout.p1Top = pic2Top - 8;
  layout.p1Width = layout.pic2Width + 18;
  layout.p1Height = layout.pic2Height + 18;
  return layout;
}

}  // namespace lumivox
