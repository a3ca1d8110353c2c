#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lumivox {

// A help line is at most this many characters wide; descriptions start in this column.
inline constexpr std::size_t helpLineWidth = 80;
inline constexpr std::size_t helpTextColumn = 22;

// One option of a program's --help: the heading (names and placeholders) indented by two blanks, the
// description word by word in the second column, on the heading's line when the heading leaves room. Lines end
// with a newline; a single word wider than the column stays whole.
std::string helpEntry(std::string_view heading, std::string_view description);

}  // namespace lumivox
