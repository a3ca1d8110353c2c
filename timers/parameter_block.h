#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "textmem/memory_image.h"
#include "timers/timer_table.h"

namespace lumivox {

// The 256 bytes at display address 0xBC00 that carry the timers and the column count.
using ParameterBlock = std::array<std::uint8_t, MemoryImage::parameterBlockSize>;

namespace parameter_block {
inline constexpr std::size_t switchOffset = 0;
inline constexpr std::size_t firstRowOffset = 1;
inline constexpr std::size_t rowSize = 7;
inline constexpr std::size_t alOffset = 225;
inline constexpr std::size_t columnCountOffset = 226;
inline constexpr std::uint8_t switchOn = 255;
inline constexpr std::uint8_t passiveBit = 128;
inline constexpr std::uint8_t noAlRow = 255;

// Offset of row r's seven bytes.
constexpr std::size_t rowOffset(int r) { return firstRowOffset + rowSize * static_cast<std::size_t>(r - 1); }
}  // namespace parameter_block

// The block for a table: the switch, the 32 rows as the operator left them (passive rows with their passive
// bit, nothing validated), the AL row or 255, the column count, zeros after it.
ParameterBlock buildParameterBlock(const TimerTable& table, std::uint8_t columnCount);

// The block the column-count window sends: every byte 0 except the column count. It switches the timer block
// off and clears every timer and the AL mark.
ParameterBlock columnCountBlock(std::uint8_t columnCount);

// Fills the table from a block: the switch, every row's fields and state, and the AL mark when the AL byte
// names a row 1..32 (any other AL byte leaves the marks as they were). A weekday byte that is no weekday code
// gives an empty weekday, and such a row reads passive: it cannot become active before a weekday is chosen.
void alte_werte(std::span<const std::uint8_t, MemoryImage::parameterBlockSize> block, TimerTable& table);

}  // namespace lumivox
