#pragma once

#include "common/bytes.h"
#include "textmem/text_memory.h"

namespace lumivox {

// The text a run plays: the current slot followed by the slots it is coupled to ("Speicherkopplung", code X
// with two digits). Each coupled text is cut at its coupling code and followed by clearing the display (code
// J) and the tempo in force (code S with the last tempo digit seen, "5" at first); a coupling back to a slot
// already in the chain ends it, and a slot number outside 0 to 50 counts as an empty slot.
Bytes buildChainText(const Slots& slots, int currentSlot);

}  // namespace lumivox
