/*
 * Reads and switches the display's active text memory over the link. The query sends a status
 * request and checks the first reply byte. Activation wakes the display, sends the command, waits,
 * then asks the status again and compares it with the number asked for. Failures go through the
 * exchange's fail.
 */
#include "link/text_memory_command.h"

#include "link/link_texts.h"

namespace lumivox {

namespace {

constexpr int QueryLimitTicks = 10;
constexpr int ActivateWakeLimitTicks = 10;
constexpr int SettlePauseTicks = 10;
constexpr int HighestTextMemory = 50;

}  // namespace

std::string activeTextMemoryLine(int number) {
  return std::string(link_texts::activeTextMemoryPrefix) + " " + std::to_string(number);
}

std::optional<int> queryActiveTextMemory(DisplayLink& link) {
  Host& host = link.host();
  // The busy pointer is shown only around the status query itself.
  host.setBusyPointer(true);
  const Bytes answer = link.queryDisplayStatus(1, QueryLimitTicks).bytes;
  host.setBusyPointer(false);
  LinkExchange line = link.exchange();
  // A status answer names a text memory the list has, or the query failed.
  if (answer.empty() || !line.port().isOpen()) {
    line.fail(LinkFailure::NoAnswer);
    return std::nullopt;
  }
  // A lone echo of the query byte is no answer; a first byte above 50 names no text memory.
  if (answer == Bytes{StatusQueryByte} || answer[0] > HighestTextMemory) {
    line.fail(LinkFailure::WrongAnswer);
    return std::nullopt;
  }
  return answer[0];
}

Activation activateTextMemory(DisplayLink& link, int number) {
  LinkExchange line = link.exchange();
  if (const LinkOutcome woken = link.wakeDisplay(ActivateWakeLimitTicks, false); !woken) {
    line.fail(*woken.failure);
    return {Activation::Outcome::Failed};
  }
  // The number goes out as one byte; the 0..50 range fits.
  line.send({ActivateCommand, static_cast<std::uint8_t>(number)});
  link.waitCountdown();

  // Pause, then drop any input that arrived, so the status answer read next is not mixed with
  // earlier bytes.
  line.pauseTicks(SettlePauseTicks);
  line.discardInput();
  line.send({StatusQueryByte});
  line.resetTicks();
  // Waits at most QueryLimitTicks for a first byte; only answer[0] is used.
  line.waitTicks(QueryLimitTicks, [&line] { return line.port().bufferedCount() >= 1; });
  line.setTimer(false);
  const Bytes answer = line.port().takeAll();
  // No answer shows no message, unlike the failures above.
  if (answer.empty()) return {Activation::Outcome::NoAnswer};

  const int active = answer[0];
  if (active != number) {
    line.fail(LinkFailure::WrongAnswer);
    return {Activation::Outcome::Failed, active};
  }
  show(link.host(), link_texts::activated(active));
  return {Activation::Outcome::Activated, active};
}

}  // namespace lumivox
