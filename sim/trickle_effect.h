#pragma once

#include "common/bytes.h"
#include "sim/effect_context.h"
#include "sim/trickle_random.h"

namespace lumivox {

// Trickle ("Rieseleffekt"): the centred text replaces the picture LED by LED in a random order, every LED of
// the display exactly once: 7 × columnCount steps of effectDelay / 50 passes each. An empty text asks whether
// to go on. A stop takes effect after the effect. The order comes from the program's generator.
void riesel_doppelt(EffectContext& context, const Bytes& text);

// The trickle with its order drawn from `random`.
void playTrickle(EffectContext& context, const Bytes& text, TrickleRandom& random);

}  // namespace lumivox
