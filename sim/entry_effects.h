#pragma once

#include "common/bytes.h"
#include "sim/effect_context.h"

namespace lumivox {

// Shoot-in ("Einschießen"): the characters fly in one by one from the right edge to their places in the
// centred text, one column per step (effectDelay / 12 passes each). A stop lets the character in flight land
// and leaves out the rest.
void einschiessen_doppelt(EffectContext& context, const Bytes& text);
// Jump-in ("Einspringen"): the centred text replaces the display in one repaint.
void einspringen_doppelt(EffectContext& context, const Bytes& text);
// Unfold ("Entfalten"): the centred text opens from the middle outwards over the old picture, one column on
// each side per step (effectDelay passes each); with an odd column count the last column keeps the old
// picture. A stop ends it after the current step.
void entfalten_doppelt(EffectContext& context, const Bytes& text);

}  // namespace lumivox
