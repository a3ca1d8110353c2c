#pragma once

#include "common/bytes.h"
#include "sim/effect_context.h"
#include "sim/glyph_file.h"

namespace lumivox {

// Effect star ("Effektstern"): shows the centred text at once, then plays the star frames in a 7 × 7 field at
// each end of the display, five passes of 20 frames (effectDelay / 2, rounded half to even, plus one passes
// each), and darkens both fields. A stop cuts every remaining run of frames to its first frame, without waits.
// Takes its frames from the canvas's `referenceGraphicFile`.
void stern_doppelt_neu(EffectContext& context, const Bytes& text);

// The effect star with its frames from the given reference graphic set.
void playEffectStar(EffectContext& context, const Bytes& text, const GlyphFile& frames);

}  // namespace lumivox
