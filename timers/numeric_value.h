#pragma once

#include <string_view>

namespace lumivox {

// The number a text starts with: leading blanks skipped, an optional sign, then the digits up to the first
// other character ("x5" is 0, "3x" is 3, " 1 " is 1, "" is 0). Saturates at +-numericValueLimit, far beyond
// any value a timer field or file line is compared with.
inline constexpr long long numericValueLimit = 1'000'000'000;
long long numericValue(std::string_view text);

}  // namespace lumivox
