/*
 * Reads and edits graphic characters bit by bit and cuts them out of the set's flat byte array.
 * Pixel access turns a column into a bit through BitMaskTable and ignores coordinates outside the
 * cell. Character g starts at offset 8g, with its width byte first, and numbers from 32 on are
 * ignored.
 */
#include "graphics/graphic_set.h"

#include <algorithm>

#include "common/bit_masks.h"

namespace lumivox {

namespace {

bool insideCell(int column, int row) {
  return column >= 0 && column < GraphicCharacter::columnCount && row >= 0 && row < GraphicCharacter::rowCount;
}

// The column must already be 0 to 7, because it indexes the table directly; both callers check
// insideCell first.
std::uint8_t columnMask(int column) { return static_cast<std::uint8_t>(BitMaskTable[static_cast<std::size_t>(column)]); }

}  // namespace

bool GraphicCharacter::pixel(int column, int row) const {
  if (!insideCell(column, row)) return false;
  return (rows[static_cast<std::size_t>(row)] & columnMask(column)) != 0;
}

void GraphicCharacter::setPixel(int column, int row, bool lit) {
  if (!insideCell(column, row)) return;
  auto& byte = rows[static_cast<std::size_t>(row)];
  // Only this column's bit changes; the row's other pixels keep their state.
  byte = static_cast<std::uint8_t>(lit ? byte | columnMask(column) : byte & ~columnMask(column));
}

GraphicSet GraphicSet::fromBytes(std::span<const std::uint8_t> data) {
  GraphicSet set;
  std::copy_n(data.begin(), std::min(data.size(), byteCount), set.bytes_.begin());
  return set;
}

GraphicCharacter GraphicSet::character(std::size_t g) const {
  // This character has width 0 and every row dark, unlike a default character, whose width is
  // fullWidth.
  if (g >= characterCount) return {0, {}};
  GraphicCharacter character;
  // For g = 3, the width is at offset 24 and the rows are at 25 to 31.
  const auto* first = bytes_.data() + g * GraphicCharacter::byteCount;
  character.width = first[0];
  std::copy_n(first + 1, GraphicCharacter::rowCount, character.rows.begin());
  return character;
}

void GraphicSet::setCharacter(std::size_t g, const GraphicCharacter& character) {
  if (g >= characterCount) return;
  auto* first = bytes_.data() + g * GraphicCharacter::byteCount;
  first[0] = character.width;
  std::copy(character.rows.begin(), character.rows.end(), first + 1);
}

}  // namespace lumivox
