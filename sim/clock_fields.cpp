/*
 * Formats the wall time into the fixed display forms through snprintf into a small stack buffer.
 */
#include "sim/clock_fields.h"

#include <cstdio>

namespace lumivox {

namespace {

template <typename... Values>
Bytes formatted(const char* format, Values... values) {
  char text[24];
  const int length = std::snprintf(text, sizeof text, format, values...);
  // A negative length from snprintf, which marks an encoding error, gives an empty text rather
  // than a negative range.
  return Bytes(text, text + (length > 0 ? length : 0));
}

}  // namespace

Bytes dateFieldText(const WallTime& now) { return formatted("%02d.%02d.%02d", now.day, now.month, now.year % 100); }

Bytes timeFieldText(const WallTime& now) { return formatted("%2d:%02d", now.hour, now.minute); }

Bytes timeWithSecondsFieldText(const WallTime& now) {
  return formatted("%2d:%02d:%02d", now.hour, now.minute, now.second);
}

}  // namespace lumivox
