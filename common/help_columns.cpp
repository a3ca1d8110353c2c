/*
 * Formats one --help entry: two blanks and the heading, then the description's words packed
 * greedily into lines from column helpTextColumn up to helpLineWidth, with every further line
 * indented to that column. Widths count UTF-8 characters, not bytes. Only spaces separate words,
 * and a run of them counts as one. A heading that would leave fewer than two blanks before the
 * description column gets a line of its own.
 */
#include "common/help_columns.h"

#include <algorithm>

namespace lumivox {

namespace {

// Characters, not bytes: the help is UTF-8 and its umlauts take one column each.
std::size_t columnsOf(std::string_view text) {
  // Counts every byte except continuation bytes (10xxxxxx), so "ü" (C3 BC) is one column.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

}  // namespace

std::string helpEntry(std::string_view heading, std::string_view description) {
  std::string entry = "  " + std::string(heading);
  if (description.find_first_not_of(' ') == std::string_view::npos) return entry + "\n";
  std::size_t column = 2 + columnsOf(heading);
  const std::string indent(helpTextColumn, ' ');
  // A heading of 18 characters ends at column 20 and gets 2 blanks of padding; one of 19 ends at
  // 21, and 23 > 22, so the description starts on the next line.
  if (column + 2 > helpTextColumn) {
    entry += "\n" + indent;
  } else {
    entry += std::string(helpTextColumn - column, ' ');
  }
  column = helpTextColumn;
  bool lineEmpty = true;
  std::size_t at = 0;
  while (at < description.size()) {
    const std::size_t start = description.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    const std::size_t end = std::min(description.find(' ', start), description.size());
    const std::string_view word = description.substr(start, end - start);
    const std::size_t width = columnsOf(word);
    // The lineEmpty guard places a line's first word even when it alone is wider than the column.
    // Example: at column 75 a 5-wide word needs 75+1+5 = 81 > 80, so it wraps.
    if (!lineEmpty && column + 1 + width > helpLineWidth) {
      entry += "\n" + indent;
      column = helpTextColumn;
      lineEmpty = true;
    }
    if (!lineEmpty) {
      entry += ' ';
      ++column;
    }
    entry += word;
    column += width;
    lineEmpty = false;
    at = end;
  }
  return entry + "\n";
}

}  // namespace lumivox
