/*
 * Counts the text area bytes the slots take, one separator per slot.
 */
#include "textmem/text_memory.h"

namespace lumivox {

std::int64_t TextMemory::used() const {
  std::int64_t total = 0;
  for (const auto& content : slots_) total += static_cast<std::int64_t>(content.size()) + 1;
  return total;
}

std::int64_t TextMemory::alle_ts(int slot, std::size_t editorLength) const {
  // Example: used 100, stored length 10, editorLength 4 gives 94.
  return used() - static_cast<std::int64_t>(this->slot(slot).size()) + static_cast<std::int64_t>(editorLength);
}

}  // namespace lumivox
