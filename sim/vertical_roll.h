#pragma once

#include "common/bytes.h"
#include "sim/effect_context.h"

namespace lumivox {

// Vertical roll ("Vertikal rollen"): the centred text is built up on a dark display row by row from the
// bottom row to the top, 7 steps of 2 × effectDelay passes; a stop takes effect after the effect.
void vertikal2_doppelt(EffectContext& context, const Bytes& text);

}  // namespace lumivox
