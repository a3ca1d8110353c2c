#pragma once

#include <span>

#include "common/bytes.h"
#include "sim/effect_context.h"

namespace lumivox {

// An effect routine: plays one segment (see EffectContext for the contract).
using EffectRoutine = void (*)(EffectContext& context, const Bytes& text);

struct EffectEntry {
  char letter;  // the `currentEffect` letter that selects the routine
  EffectRoutine routine;
};

// The dispatch table of the interpreter. An effect letter without an entry has no routine: the code that
// selects it is skipped like a code without a meaning.
std::span<const EffectEntry> effectTable();
// The routine of a letter in a table, nullptr when it has none.
EffectRoutine effectRoutineFor(char letter, std::span<const EffectEntry> table);

// Effect "J": clears the display; the segment is not shown.
void clearDisplayEffect(EffectContext& context, const Bytes& text);

}  // namespace lumivox
