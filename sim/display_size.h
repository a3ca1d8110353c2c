#pragma once

#include <cstdint>
#include <vector>

namespace lumivox {

// One entry of the size list "Darstellung" (`Combo5`): the LED cell of the simulated display.
struct DisplaySize {
  int ledPitch;
  int ledExtent;
  int penWidth;
  std::uint8_t endAdjust;  // used only by the running text to find the end of its scroll

  bool operator==(const DisplaySize&) const = default;
};

inline constexpr int displaySizeCount = 3;

// The size of list index s (0 to 2, the entry with digit s + 1), from the LED geometry table.
DisplaySize displaySize(int listIndex);
// The digits the size list offers for a column count: 1 always, 2 below 129 columns, 3 below 97.
std::vector<int> offeredSizeDigits(int columnCount);

// Where the picture and its frame `p1` stand in a window of the given width (selectSize steps 4 and 5).
struct CanvasLayout {
  int pic2Left, pic2Top, pic2Width, pic2Height;
  int p1Left, p1Top, p1Width, p1Height;
};
CanvasLayout canvasLayout(int columnCount, const DisplaySize& size, int windowWidth, int pic2Top);

}  // namespace lumivox
