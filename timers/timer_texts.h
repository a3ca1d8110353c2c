/*
 * Holds the German messages, titles and file header used by the timer code. The range messages
 * match the limits in leaveTimerField, including 61 and 62 for text memory. The check texts go
 * with Teste_timer's rules in the same order. fileMagic is written as, and compared with, the
 * first line of a timer table file.
 */
#pragma once

#include <string_view>

#include "common/shared_texts.h"

// The German texts of the timer subsystem, each written once.
namespace lumivox::timer_texts {

inline constexpr std::string_view rowLabelPrefix = "Timer";

// The leading blanks are part of the title as shown.
inline constexpr std::string_view fieldErrorTitle = "   Fehleingabe !";
inline constexpr std::string_view monthOutOfRange =
    "Der Wert muß zwischen 1 und 12 liegen, 'xx' für jeden Monat oder 'LEER' sein";
inline constexpr std::string_view dayOutOfRange =
    "Der Wert muß zwischen 1 und 31 liegen,'xx' für jeden Tag oder 'LEER' sein";
inline constexpr std::string_view hourOutOfRange =
    "Der Wert muß zwischen 0 und 23 liegen, 'xx' für jede Stunde oder 'LEER' sein";
inline constexpr std::string_view minuteOutOfRange =
    "Der Wert muß zwischen 0 und 59 liegen, 'x'*Min., Min*'x' oder 'LEER' sein";
inline constexpr std::string_view textMemoryOutOfRange =
    "Der Wert muß zwischen 0 und 50 liegen 61, 62 oder 'LEER' sein";

inline constexpr std::string_view checkTitle = "unlogischer Bezug !";
inline constexpr std::string_view weekdayInvalid = "Im Feld 'Wochentag' steht kein gültiger Wert !";
inline constexpr std::string_view monthInvalid = "Im Feld 'Monat' steht kein gültiger Wert !";
inline constexpr std::string_view dayInvalid = "Im Feld 'Tag' steht kein gültiger Wert !";
inline constexpr std::string_view februaryTooLong = "Der Monat Februar hat max. 29 Tage !";
inline constexpr std::string_view thirtyDaysPrefix = "Der Monat ";
// Joined as prefix, month name and suffix, for example "Der Monat April  hat nur 30 Tage !" with
// two blanks before "hat".
inline constexpr std::string_view thirtyDaysSuffix = "  hat nur 30 Tage !";
inline constexpr std::string_view april = "April";
inline constexpr std::string_view june = "Juni";
inline constexpr std::string_view september = "September";
inline constexpr std::string_view november = "November";

// Compared with the whole first line, so a trailing blank makes the file no timer table.
inline constexpr std::string_view fileMagic = "Timerfeld";
inline constexpr std::string_view notATimerTablePrefix = "Die Datei ";
inline constexpr std::string_view notATimerTableSuffix = " ist keine Timertabelle ";
inline constexpr std::string_view fileErrorTitle = shared_texts::plainErrorTitle;

inline constexpr std::string_view clearAllQuestion = "Sollen wirklich alle Timer gelöscht werden ";
inline constexpr std::string_view clearAllTitle = "";

}  // namespace lumivox::timer_texts
