/*
 * Formats a wall time into the German date line and the hh:mm:ss line of the date and time window.
 */
#include "link/clock_texts.h"

#include <array>
#include <cstdio>

namespace lumivox {

namespace {

constexpr std::array<const char*, 7> Weekdays{"Montag",     "Dienstag", "Mittwoch", "Donnerstag",
                                              "Freitag",    "Samstag",  "Sonntag"};
constexpr std::array<const char*, 12> Months{"Januar",    "Februar", "März",     "April",
                                             "Mai",       "Juni",    "Juli",     "August",
                                             "September", "Oktober", "November", "Dezember"};

template <std::size_t N>
const char* nameAt(const std::array<const char*, N>& names, int numberFromOne) {
  // A number outside 1 to N gives "?" instead of reading past the table: weekday 0 or month 13
  // shows "?", while month 3 gives "März".
  return numberFromOne >= 1 && numberFromOne <= static_cast<int>(N) ? names[static_cast<std::size_t>(numberFromOne - 1)]
                                                                    : "?";
}

}  // namespace

std::string germanDateLine(const WallTime& moment) {
  char day[8];
  // Modulo 100 keeps each field to at most two digits, so the small buffers always fit: day 7
  // prints as "07".
  std::snprintf(day, sizeof day, "%02d", moment.day % 100);
  return std::string(nameAt(Weekdays, moment.weekday)) + ",  " + day + "." + nameAt(Months, moment.month) + " " +
         std::to_string(moment.year);
}

std::string clockLine(const WallTime& moment) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", moment.hour % 100, moment.minute % 100, moment.second % 100);
  return text;
}

}  // namespace lumivox
