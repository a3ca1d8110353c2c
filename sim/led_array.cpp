/*
 * Keeps rows of LED states over a column range that grows on demand. Reads outside the range give
 * dark, and writing dark beyond it allocates nothing.
 */
#include "sim/led_array.h"

#include <algorithm>
#include <cstddef>

namespace lumivox {

std::int16_t LedArray::at(int row, int column) const {
  if (row < 0 || row >= rowCount || column < 0 || column >= columnCapacity()) return dark;
  return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void LedArray::set(int row, int column, bool isLit) {
  if (row < 0 || row >= rowCount || column < 0) return;
  if (column >= columnCapacity()) {
    if (!isLit) return;
    // Grow in steps so that rendering a long text does not reallocate for every column.
    const auto size = std::max<std::size_t>(static_cast<std::size_t>(column) + 1, rows_[0].size() * 2);
    for (auto& entries : rows_) entries.resize(std::max<std::size_t>(size, 256), dark);
  }
  rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = isLit ? lit : dark;
}

void LedArray::clearColumns(int first, int last, int rowLimit) {
  first = std::max(first, 0);
  // Both bounds are inclusive and clamped to the allocated columns, so a range past the end clears
  // only what exists; rowLimit caps the rows cleared.
  last = std::min(last, columnCapacity() - 1);
  if (first > last) return;
  for (int row = 0; row < std::min(rowLimit, rowCount); ++row) {
    auto& entries = rows_[static_cast<std::size_t>(row)];
    std::fill(entries.begin() + first, entries.begin() + last + 1, dark);
  }
}

void LedArray::clearAll() {
  for (auto& entries : rows_) {
    entries.clear();
    entries.shrink_to_fit();
  }
}

}  // namespace lumivox
