/*
 * Keeps the calendar time the clock was set to and the monotonic moment of setting. A reading adds
 * the whole seconds since then using std::chrono calendar types, so month lengths, leap years and
 * year rollover follow the civil calendar. The weekday comes from the set weekday plus the days
 * passed, not from the date.
 */
#include "emulator/sign_clock.h"

#include <algorithm>
#include <chrono>

namespace lumivox {

void SignClock::set(const WallTime& time, std::int64_t nowMicros) {
  setTime_ = time;
  setAtMicros_ = nowMicros;
}

WallTime SignClock::at(std::int64_t nowMicros) const {
  using namespace std::chrono;
  const sys_days setDay{year_month_day{year{setTime_.year}, month{static_cast<unsigned>(setTime_.month)},
                                       day{static_cast<unsigned>(setTime_.day)}}};
  const sys_seconds setSecond =
      setDay + hours{setTime_.hour} + minutes{setTime_.minute} + seconds{setTime_.second};
  // Times before the setting count as zero, and part seconds drop, so 2.9 s later adds 2 s.
  const sys_seconds nowSecond = setSecond + seconds{std::max<std::int64_t>(0, nowMicros - setAtMicros_) / 1'000'000};
  const sys_days nowDay = floor<days>(nowSecond);
  const year_month_day date{nowDay};
  // hh_mm_ss splits the seconds since midnight of the reading's day.
  const hh_mm_ss clockTime{nowSecond - nowDay};

  WallTime reading;
  reading.year = static_cast<int>(date.year());
  reading.month = static_cast<int>(static_cast<unsigned>(date.month()));
  reading.day = static_cast<int>(static_cast<unsigned>(date.day()));
  reading.hour = static_cast<int>(clockTime.hours().count());
  reading.minute = static_cast<int>(clockTime.minutes().count());
  reading.second = static_cast<int>(clockTime.seconds().count());
  const auto daysPassed = (nowDay - setDay).count();
  // Set weekday 6 plus 3 days gives (5+3)%7+1 = 2. daysPassed is never negative because of the
  // clamp.
  reading.weekday = static_cast<int>((setTime_.weekday - 1 + daysPassed) % 7) + 1;
  return reading;
}

}  // namespace lumivox
