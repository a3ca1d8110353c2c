#include "sim/effect_table.h"

#include <array>

#include "sim/entry_effects.h"
#include "sim/running_text.h"
#include "sim/vertical_roll.h"

namespace lumivox {

namespace {

// The effects 'l' trickle, 'C' close, 'H' effect star and 'W' wipe join this table when they are wired in.
constexpr std::array standardEffects{
    EffectEntry{'L', laufschrift_doppelt},   // running text
    EffectEntry{'E', einschiessen_doppelt},  // shoot-in
    EffectEntry{'I', einspringen_doppelt},   // jump-in
    EffectEntry{'N', entfalten_doppelt},     // unfold
    EffectEntry{'V', vertikal2_doppelt},     // vertical roll
    EffectEntry{'J', clearDisplayEffect},    // clear the display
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
