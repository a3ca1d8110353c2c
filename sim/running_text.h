#pragma once

#include "common/bytes.h"
#include "sim/effect_context.h"

namespace lumivox {

// Scroll geometry of a running text in pixels of `pic2` and `Pab`.
struct ScrollGeometry {
  int windowWidth;  // W0: the scrolled area is x 0 to W0 - 1
  int height;       // H
  int lastSourceX;  // E: the scroll ends after this `Pab` column has been copied
};
ScrollGeometry scrollGeometry(const SimCanvas& canvas, int renderCursor);

// Running text ("Laufschrift"): renders the text into the staging zone after the display, draws the shown
// picture and the text into `Pab`, and scrolls `pic2` one pixel per step, feeding each uncovered pixel column
// from `Pab`, until the text's last column stands at the right edge. Each step yields once, then waits
// `textDelay` + 1 passes. Ends when the scroll is through, `scrollRunning` is cleared or a stop is requested;
// then captures the picture and yields once. Leaves `renderCursor` at the column after the text.
void laufschrift_doppelt(EffectContext& context, const Bytes& text);

}  // namespace lumivox
