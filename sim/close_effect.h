#pragma once

#include "common/bytes.h"
#include "sim/effect_context.h"

namespace lumivox {

// Close ("Schließen"): the centred text closes over the old picture like two curtains, one column from each
// edge per step (effectDelay / 10 passes each), columnCount / 2 + 2 steps. An empty text darkens the display
// from both edges. A stop takes effect after the effect.
void schliessen_doppelt(EffectContext& context, const Bytes& text);

}  // namespace lumivox
