/*
 * Reads the integer a text starts with, for field and file text, and clamps its size instead of
 * overflowing.
 */
#include "timers/numeric_value.h"

#include <algorithm>

namespace lumivox {

long long numericValue(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
  long long value = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    // Clamping at each step keeps value * 10 within long long, so eleven nines stop at the limit.
    value = std::min(value * 10 + (text[at] - '0'), numericValueLimit);
  }
  return negative ? -value : value;
}

}  // namespace lumivox
