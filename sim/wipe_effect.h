#pragma once

#include "common/bytes.h"
#include "sim/effect_context.h"

namespace lumivox {

// Wipe ("Wischen"): the centred text replaces the old picture from the left edge to the right, four columns
// per step (effectDelay + 1 passes each), until the wipe front has passed four columns beyond the display.
// A stop takes effect after the effect.
void wischen3_doppelt(EffectContext& context, const Bytes& text);

}  // namespace lumivox
