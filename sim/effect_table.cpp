#include "sim/effect_table.h"

#include <array>

#include "sim/entry_effects.h"
#include "sim/running_text.h"
#include "sim/vertical_roll.h"

namespace lumivox {

namespace {

constexpr std::array standardEffects{
    EffectEntry{'L', laufschrift_doppelt}, EffectEntry{'E', einschiessen_doppelt},
    EffectEntry{'I', einspringen_doppelt}, EffectEntry{'N', entfalten_doppelt},
    EffectEntry{'V', vertikal2_doppelt},   EffectEntry{'J', clearDisplayEffect},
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
