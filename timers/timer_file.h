#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "common/bytes.h"
#include "common/message.h"
#include "timers/timer_table.h"
#include "timers/timer_texts.h"

namespace lumivox {

// Far beyond any timer table (about 1 kB); a larger file is no timer table.
inline constexpr std::size_t maxTimerFileBytes = 64 * 1024;

// The timer table file: "Timerfeld", the block switch as " 0" or " 1", then one line per row:
// state ("1" active, "0" passive) and the six fields, separated by ";". Lines end with CR LF; text is
// Windows-1252. The AL mark is not stored.
Bytes timerTableFileBytes(const TimerTable& table);

// Reads a timer table file over `table`. When line 1 is not exactly "Timerfeld" the table is unchanged and
// the message naming fileName is returned. Otherwise the switch comes from line 2's number and each row from
// its line (fields first, state last); lines and items the file lacks leave what they would set as it was.
// Fields are not validated, except that a weekday which is none of the ten choices loads empty and its row
// passive. Lines may also end with a bare CR or LF.
std::optional<Message> parseTimerTableFile(std::span<const std::uint8_t> file, std::string_view fileName,
                                                TimerTable& table);
// Opens a timer table file over `table`; the table is unchanged when the message is returned: the file is no
// timer table, larger than maxTimerFileBytes, missing or unreadable.
std::optional<Message> openTimerTableFile(const std::filesystem::path& file, TimerTable& table);
// Creates or replaces the file atomically; the message when it could not be written (the old file is kept).
std::optional<Message> saveTimerTableFile(const std::filesystem::path& file, const TimerTable& table);

}  // namespace lumivox
