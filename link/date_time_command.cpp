/*
 * Builds the display's clock-setting command and sends it over the link. The steps are a wake, a
 * short settle pause, and then the command byte with its payload and sum. After that comes a wait
 * for the echo and the storing countdown.
 */
#include "link/date_time_command.h"

#include <numeric>

#include "link/link_texts.h"

namespace lumivox {

namespace {

constexpr int WakeLimitTicks = 100;
constexpr int SettlePauseTicks = 10;
constexpr int EchoLimitTicks = 1100;

void putTwoDigits(DateTimePayload& payload, std::size_t at, int value) {
  // Puts the tens digit first and the units digit second: month 10 gives 1, 0; year 2007 arrives
  // here as 7 and gives 0, 7.
  payload[at] = static_cast<std::uint8_t>(value / 10 % 10);
  payload[at + 1] = static_cast<std::uint8_t>(value % 10);
}

}  // namespace

DateTimePayload dateTimePayload(const WallTime& moment) {
  DateTimePayload payload{};
  putTwoDigits(payload, 0, moment.year % 100);
  putTwoDigits(payload, 2, moment.month);
  putTwoDigits(payload, 4, moment.day);
  putTwoDigits(payload, 6, moment.hour);
  putTwoDigits(payload, 8, moment.minute);
  putTwoDigits(payload, 10, moment.second);
  payload[12] = static_cast<std::uint8_t>(moment.weekday % 10);
  return payload;
}

std::uint8_t dateTimeSum(const DateTimePayload& payload) {
  // Summed as unsigned and reduced modulo 256: the payload 0,7,1,0,1,6,1,2,3,0,4,5,2 sums to 32.
  return static_cast<std::uint8_t>(std::accumulate(payload.begin(), payload.end(), 0u) % 256);
}

bool sendDateTime(DisplayLink& link, std::optional<WallTime> moment) {
  LinkExchange line = link.exchange();
  if (const LinkOutcome woken = link.wakeDisplay(WakeLimitTicks, false); !woken) {
    line.fail(*woken.failure);
    return false;
  }
  line.pauseTicks(SettlePauseTicks);
  const DateTimePayload payload = dateTimePayload(moment.value_or(link.host().wallClock()));
  Bytes command;
  command.reserve(payload.size() + 2);
  command.push_back(DateTimeCommand);
  command.insert(command.end(), payload.begin(), payload.end());
  command.push_back(dateTimeSum(payload));
  // Stale bytes go before the command does, so that no part of the echo can be thrown away with them.
  line.discardInput();
  line.send(command);

  line.resetTicks();
  // The echo is the 13 payload bytes plus the sum, so more than 13 buffered bytes means the whole
  // echo has come.
  line.waitTicks(EchoLimitTicks, [&line] { return line.port().bufferedCount() > std::tuple_size_v<DateTimePayload>; });
  line.setTimer(false);
  const Bytes answer = line.port().takeAll();
  link.waitCountdown();

  // The sign echoes everything except the command byte.
  const Bytes expected(command.begin() + 1, command.end());
  if (answer != expected) {
    line.fail(missingOr(answer, LinkFailure::WrongEcho));
    return false;
  }
  show(link.host(), link_texts::dateTimeSent);
  return true;
}

}  // namespace lumivox
