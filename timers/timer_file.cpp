/*
 * Writes and reads the text form of a timer table and wraps it in file open and save.
 * timerTableFileBytes emits the header, the switch and 32 row lines. parseTimerTableFile splits
 * the text into lines and ";" items, reads them into a copy, and only after the header matched
 * does that copy replace the table. openTimerTableFile limits the read size and turns read
 * statuses into messages; saveTimerTableFile writes atomically.
 */
#include "timers/timer_file.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "common/atomic_file.h"
#include "common/file_read.h"
#include "common/windows1252.h"
#include "textmem/texts.h"
#include "timers/numeric_value.h"
#include "timers/weekday_choices.h"

namespace lumivox {

namespace {

constexpr std::string_view lineEnd = "\r\n";
constexpr char separator = ';';
constexpr std::size_t switchLine = 1;
constexpr std::size_t firstRowLine = 2;

constexpr std::array<TimerField, 6> fieldsInFileOrder{TimerField::Weekday, TimerField::Month,  TimerField::Day,
                                                      TimerField::Hour,    TimerField::Minute, TimerField::TextMemory};

// Accepts CR LF, a bare CR and a bare LF, with CR LF counting as one break. A trailing break adds
// no empty line, so "a\r\nb" and "a\r\nb\r\n" both give two lines.
std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '\r' && text[at] != '\n') continue;
    lines.push_back(text.substr(start, at - start));
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
    start = at + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// An empty line has no items at all.
std::vector<std::string_view> itemsOf(std::string_view line) {
  // Otherwise n separators give n+1 items, empty ones included: "1;;x" gives "1", "" and "x".
  std::vector<std::string_view> items;
  if (line.empty()) return items;
  std::size_t start = 0;
  for (std::size_t at = line.find(separator); at != std::string_view::npos; at = line.find(separator, start)) {
    items.push_back(line.substr(start, at - start));
    start = at + 1;
  }
  items.push_back(line.substr(start));
  return items;
}

// One of the ten choices, written in Windows-1252 or in UTF-8; empty for anything else.
std::string weekdayOf(std::string_view item) {
  // The Windows-1252 reading is tried first, as the writer encodes that way; text already in UTF-8
  // is the fallback.
  const std::string decoded = utf8FromWindows1252(item);
  if (weekdayCodeOf(decoded)) return decoded;
  if (weekdayCodeOf(item)) return std::string(item);
  return {};
}

void readRow(std::string_view line, TimerEntry& entry) {
  const auto items = itemsOf(line);
  if (items.empty()) return;
  // items[0] is the state, so items 1 to 6 map onto the six fields. Extra items are ignored, and
  // missing ones leave their fields unchanged. editField makes a row passive whenever a field
  // changes, so the state must be set after the loop.
  for (std::size_t i = 1; i < items.size() && i <= fieldsInFileOrder.size(); ++i) {
    const TimerField field = fieldsInFileOrder[i - 1];
    editField(entry, field, field == TimerField::Weekday ? weekdayOf(items[i]) : utf8FromWindows1252(items[i]));
  }
  // A state whose number is 1 (also " 1") activates the row only when the weekday is one of the
  // choices; no other field is checked.
  entry.active = numericValue(items[0]) == 1 && weekdayCodeOf(entry.weekday).has_value();
}

Message notATimerTable(std::string_view fileName) {
  return {std::string(timer_texts::notATimerTablePrefix) + std::string(fileName) +
              std::string(timer_texts::notATimerTableSuffix),
          std::string(timer_texts::fileErrorTitle), MessageIcon::Critical};
}

// The file name as the message shows it: UTF-8 on every platform.
std::string shownName(const std::filesystem::path& file) {
  const auto name = file.u8string();
  return std::string(name.begin(), name.end());
}

}  // namespace

Bytes timerTableFileBytes(const TimerTable& table) {
  std::string text(timer_texts::fileMagic);
  text += lineEnd;
  text += table.blockOn ? " 1" : " 0";
  text += lineEnd;
  for (const auto& entry : table.rows) {
    text += entry.active ? '1' : '0';
    for (const TimerField field : fieldsInFileOrder) {
      text += separator;
      text += windows1252FromUtf8(fieldText(entry, field));
    }
    text += lineEnd;
  }
  return bytesOf(text);
}

std::optional<Message> parseTimerTableFile(std::span<const std::uint8_t> file, std::string_view fileName,
                                                TimerTable& table) {
  // The bytes are viewed as chars in place; nothing is decoded until each item is converted.
  const std::string_view text(reinterpret_cast<const char*>(file.data()), file.size());
  const auto lines = linesOf(text);
  if (lines.empty() || lines.front() != timer_texts::fileMagic) return notATimerTable(fileName);
  // The file never holds the AL mark, and rows it lacks come from this copy of the current table.
  TimerTable read = table;
  if (lines.size() > switchLine) read.blockOn = numericValue(lines[switchLine]) != 0;
  for (int r = 1; r <= timerCount; ++r) {
    const std::size_t line = firstRowLine + static_cast<std::size_t>(r - 1);
    if (line < lines.size()) readRow(lines[line], read.row(r));
  }
  table = std::move(read);
  return std::nullopt;
}

std::optional<Message> openTimerTableFile(const std::filesystem::path& file, TimerTable& table) {
  const auto content = readFileUpTo(file, maxTimerFileBytes);
  switch (content.status) {
    case ReadStatus::Complete:
      return parseTimerTableFile(content.bytes, shownName(file), table);
    // An oversized file is reported as no timer table rather than as unreadable.
    case ReadStatus::TooLarge:
      return notATimerTable(shownName(file));
    case ReadStatus::Missing:
    case ReadStatus::Unreadable:
      break;
  }
  return textmem_texts::fileNotReadable;
}

std::optional<Message> saveTimerTableFile(const std::filesystem::path& file, const TimerTable& table) {
  if (writeFileAtomically(file, timerTableFileBytes(table))) return std::nullopt;
  return textmem_texts::fileNotWritten;
}

}  // namespace lumivox
