#pragma once

#include <array>

namespace lumivox {

// Masks of the row bits of a glyph or graphic byte; entry b masks bit b counted from the left (bit 7).
inline constexpr std::array<int, 16> BitMaskTable = {128, 64, 32, 16, 8, 4, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0};

}  // namespace lumivox
