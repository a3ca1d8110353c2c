#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace lumivox {

// The model of the simulated display: 8 rows of signed 16-bit entries, -1 lit and 0 dark. Columns 0 to
// columnCount - 1 are the display zone, the columns from columnCount on the staging zone where texts are
// rendered before they become visible; row 7 is never drawn. The array grows to whatever column is written,
// so the staging zone holds the longest text; a column never written reads dark.
class LedArray {
 public:
  static constexpr int rowCount = 8;
  static constexpr std::int16_t lit = -1;
  static constexpr std::int16_t dark = 0;

  // The entry at (row, column); dark outside the rows and the columns written so far.
  std::int16_t at(int row, int column) const;
  bool isLit(int row, int column) const { return at(row, column) == lit; }
  // Sets one entry; writes outside rows 0 to 7 or left of column 0 are ignored.
  void set(int row, int column, bool isLit);

  // Sets rows 0 to rowLimit - 1 of columns first to last (inclusive) dark.
  void clearColumns(int first, int last, int rowLimit = 7);
  // Every entry dark, the array back to its smallest size.
  void clearAll();
  // Columns that currently have storage.
  int columnCapacity() const { return static_cast<int>(rows_[0].size()); }

 private:
  std::array<std::vector<std::int16_t>, rowCount> rows_;
};

}  // namespace lumivox
