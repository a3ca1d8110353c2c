#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "common/bytes.h"

namespace lumivox {

// Slots 0 to 50.
inline constexpr int slotCount = 51;
// Bytes of the display's text area; every slot costs its length plus one separator.
inline constexpr std::int64_t textCapacity = 6912;

// The contents of all 51 slots, slot 0 first.
using Slots = std::array<Bytes, slotCount>;

// True for the slot numbers 0 to 50.
constexpr bool isSlotNumber(int slot) { return slot >= 0 && slot < slotCount; }

// The display's 51 texts as byte strings in display encoding (German letters in either form).
class TextMemory {
 public:
  // Throws std::out_of_range for numbers outside 0..50.
  const Bytes& slot(int number) const { return slots_.at(static_cast<std::size_t>(number)); }
  void setSlot(int number, Bytes content) { slots_.at(static_cast<std::size_t>(number)) = std::move(content); }

  const Slots& slots() const { return slots_; }
  void replaceAll(Slots slots) { slots_ = std::move(slots); }
  void clear() { slots_ = Slots{}; }

  // Sum over all slots of (length + 1); 51 for an empty memory.
  std::int64_t used() const;
  // textCapacity minus used(); negative when the memory is over-full.
  std::int64_t freeBytes() const { return textCapacity - used(); }
  // used() with the given slot counted at the editor's length instead of its stored one.
  std::int64_t alle_ts(int slot, std::size_t editorLength) const;

 private:
  Slots slots_;
};

}  // namespace lumivox
