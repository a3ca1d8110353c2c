/*
 * Implements the virtual host. Yield moves a fake clock instead of sleeping, and the wall clock is
 * the base time plus the virtual seconds elapsed since wallBaseMicros. Message boxes are recorded,
 * and yes/no questions take their answers in order from the scripted `answers` queue.
 */
#include "tests/support/virtual_host.h"

#include <algorithm>
#include <stdexcept>

namespace lumivox::testing {

void VirtualHost::yield(std::int64_t maxWaitMicros, bool wakeOnInput) {
  ++yields;
  // A zero wait still moves the clock by 1 µs, so loops that yield without waiting see time pass:
  // at 1,000,000 with wait 0 the clock becomes 1,000,001.
  std::int64_t target = nowMicros + std::max<std::int64_t>(maxWaitMicros, 1);
  if (wakeOnInput && nextInputMicros) {
    // An input time is taken only if it lies strictly after now. A due time at or before now is
    // ignored, and the full wait applies.
    if (auto due = nextInputMicros(); due && *due > nowMicros) target = std::min(target, *due);
  }
  nowMicros = target;
  if (onYield) onYield();
}

WallTime VirtualHost::wallClock() {
  // Seconds only move forward within the same minute: enough for the countdown and the clock commands.
  WallTime time = wallBase;
  const std::int64_t seconds = (nowMicros - wallBaseMicros) / 1'000'000;
  // Elapsed seconds are added to the base time of day and split again, carrying into minutes and
  // hours. The hour wraps modulo 24 and the date fields stay as they are: 23:59:50 plus 15 s gives
  // 00:00:05 on the same date.
  std::int64_t total = time.hour * 3600 + time.minute * 60 + time.second + seconds;
  time.second = static_cast<int>(total % 60);
  time.minute = static_cast<int>(total / 60 % 60);
  time.hour = static_cast<int>(total / 3600 % 24);
  return time;
}

std::size_t VirtualHost::countMessages(const std::string& text) const {
  std::size_t count = 0;
  for (const auto& m : messages) count += (m.text == text);
  return count;
}

// The match is exact, including the leading space.
std::size_t VirtualHost::transferErrors() const { return countMessages(" Fehler in der Datenübertragung !"); }

void VirtualHost::showMessage(const std::string& text, const std::string& title, MessageIcon icon) {
  messages.push_back({text, title, icon, false});
}

bool VirtualHost::askYesNo(const std::string& text, const std::string& title, MessageIcon icon) {
  messages.push_back({text, title, icon, true});
  // The question is recorded before the throw, so a test can still see which text was asked.
  if (answers.empty()) throw std::logic_error("unexpected question: " + text);
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

}  // namespace lumivox::testing
