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
  host.setBusyPointer(true);
  link.setTimer(true);
  link.queryDisplayStatus(1, QueryLimitTicks);
  link.setTimer(false);
  const Bytes& answer = link.rxBuffer();
  host.setBusyPointer(false);
  // A status answer names a text memory the list has, or the query failed.
  if (answer.empty() || !link.port().isOpen()) {
    link.fail(LinkFailure::NoAnswer);
    return std::nullopt;
  }
  if (answer == Bytes{StatusQueryByte} || answer[0] > HighestTextMemory) {
    link.fail(LinkFailure::WrongAnswer);
    return std::nullopt;
  }
  return answer[0];
}

Activation activateTextMemory(DisplayLink& link, int number) {
  if (const LinkOutcome woken = link.wakeDisplay(ActivateWakeLimitTicks, false); !woken) {
    link.fail(*woken.failure);
    return {Activation::Outcome::Failed};
  }
  link.send({ActivateCommand, static_cast<std::uint8_t>(number)});
  link.waitCountdown();

  link.pauseTicks(SettlePauseTicks);
  link.discardInput();
  link.send({StatusQueryByte});
  link.resetTicks();
  link.waitTicks(QueryLimitTicks, [&link] { return link.port().bufferedCount() >= 1; });
  link.setTimer(false);
  const Bytes answer = link.port().takeAll();
  if (answer.empty()) return {Activation::Outcome::NoAnswer};

  const int active = answer[0];
  if (active != number) {
    link.fail(LinkFailure::WrongAnswer);
    return {Activation::Outcome::Failed, active};
  }
  show(link.host(), link_texts::activated(active));
  return {Activation::Outcome::Activated, active};
}

}  // namespace lumivox
