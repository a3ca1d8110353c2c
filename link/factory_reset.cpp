/*
 * Runs the factory reset after two confirmations: it wakes the display within 100 ticks, pauses,
 * sends the reset command and waits out the countdown; no reply is read.
 */
#include "link/factory_reset.h"

#include "link/link_texts.h"

namespace lumivox {

namespace {

constexpr int WakeLimitTicks = 100;
constexpr int SettlePauseTicks = 10;

}  // namespace

ResetOutcome factoryReset(DisplayLink& link) {
  Host& host = link.host();
  if (!ask(host, link_texts::resetQuestion)) {
    return ResetOutcome::Declined;
  }
  if (!ask(host, link_texts::resetSureQuestion)) {
    return ResetOutcome::Declined;
  }
  host.yield(0, false);
  LinkExchange line = link.exchange();
  if (const LinkOutcome woken = link.wakeDisplay(WakeLimitTicks, false); !woken) {
    // A display that did not wake gets nothing sent, and the link shows its error box for the
    // failure.
    line.fail(*woken.failure);
    return ResetOutcome::Failed;
  }
  line.pauseTicks(SettlePauseTicks);
  line.setTimer(false);
  line.send({ResetCommand});
  link.waitCountdown();
  return ResetOutcome::Sent;
}

}  // namespace lumivox
