/*
 * Holds the letter-to-routine dispatch table of the standard effects and finds a routine by linear
 * search. The first matching letter wins; the letters in the table are all distinct, so their
 * order does not change the result.
 */
#include "sim/effect_table.h"

#include <array>

#include "sim/close_effect.h"
#include "sim/entry_effects.h"
#include "sim/running_text.h"
#include "sim/star_effect.h"
#include "sim/trickle_effect.h"
#include "sim/vertical_roll.h"
#include "sim/wipe_effect.h"

namespace lumivox {

namespace {

// These are the same letters the control code table sets as `effectAfter`; 'l' and 'L' are
// separate entries because the comparison is case-sensitive.
constexpr std::array standardEffects{
    EffectEntry{'L', laufschrift_doppelt},   // running text
    EffectEntry{'E', einschiessen_doppelt},  // shoot-in
    EffectEntry{'I', einspringen_doppelt},   // jump-in
    EffectEntry{'N', entfalten_doppelt},     // unfold
    EffectEntry{'V', vertikal2_doppelt},     // vertical roll
    EffectEntry{'J', clearDisplayEffect},    // clear the display
    EffectEntry{'l', riesel_doppelt},        // trickle
    EffectEntry{'C', schliessen_doppelt},    // close
    EffectEntry{'H', stern_doppelt_neu},     // effect star
    EffectEntry{'W', wischen3_doppelt},      // wipe
};

}  // namespace

std::span<const EffectEntry> effectTable() { return standardEffects; }

EffectRoutine effectRoutineFor(char letter, std::span<const EffectEntry> table) {
  for (const EffectEntry& entry : table) {
    if (entry.letter == letter) return entry.routine;
  }
  return nullptr;
}

void clearDisplayEffect(EffectContext& context, const Bytes&) {
  context.canvas.anzeige_loeschen();
  context.state.currentEffect = 'L';
}

}  // namespace lumivox
