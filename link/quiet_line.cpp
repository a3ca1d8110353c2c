/*
 * Holds the timing rules and tests that keep an exchange from taking the tail of an earlier answer
 * for its own. quietLineFor derives the silence and drain limits from the character time.
 * lineBusyAfter tracks how long bytes handed on early still occupy the line. Two predicates
 * recognise a stray answer.
 */
#include "link/quiet_line.h"

#include <algorithm>

#include "link/wire.h"

namespace lumivox {

namespace {
// Active text memory, columns, firmware version and the closing marks.
constexpr std::size_t StatusReplyBytes = 5;
constexpr std::uint8_t StatusMarks[] = {'L', 'X'};
}  // namespace

QuietLine quietLineFor(double characterMicros, std::int64_t allowanceMicros) {
  QuietLine line;
  line.characterMicros = characterMicros;
  // E.g. 1000 µs per character and a 5000 µs allowance give quiet = 10*1000 + 5000 = 15000 µs, and
  // a drain limit of 7427*1000 + 5000 + 15000 = 7447000 µs.
  line.quietMicros = static_cast<std::int64_t>(QuietCharacters * characterMicros) + allowanceMicros;
  line.drainLimitMicros =
      static_cast<std::int64_t>(static_cast<double>(ReadCompleteBytes) * characterMicros) + allowanceMicros +
      line.quietMicros;
  return line;
}

std::int64_t lineBusyAfter(std::int64_t busyUntilMicros, std::int64_t nowMicros, std::size_t byteCount,
                           double characterMicros) {
  const auto lineMicros = static_cast<std::int64_t>(static_cast<double>(byteCount) * characterMicros);
  // The bytes took their line time before now, unless the line was still busy then; max keeps the
  // busy end from moving back. E.g. busyUntil 0, now 10000, 5 bytes at 1000 µs gives max(0, 5000)
  // + 5000 = 10000.
  return std::max(busyUntilMicros, nowMicros - lineMicros) + lineMicros;
}

bool wakeAnswerFromEarlierStream(const LinkOutcome& outcome) {
  return outcome.failure == LinkFailure::WrongWakeAnswer;
}

bool statusAnswerFromEarlierStream(const Bytes& answer) {
  if (answer.size() < StatusReplyBytes) return false;
  // Only the fourth and fifth bytes are looked at, where a reply carries "LX"; either one wrong
  // marks the answer as a stray tail.
  return answer[StatusReplyBytes - 2] != StatusMarks[0] || answer[StatusReplyBytes - 1] != StatusMarks[1];
}

}  // namespace lumivox
