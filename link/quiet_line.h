#pragma once

#include <cstddef>
#include <cstdint>

#include "common/bytes.h"
#include "link/link_failure.h"

namespace lumivox {

// Every exchange starts on a quiet line. A sign finishes an answer it has begun even when the program that asked
// is gone (killed, a cable pulled, a lid closed), so the rest of an earlier full read may still be arriving when
// the next exchange starts, and its bytes would be taken for the new answer. These are the rules; the waiting is
// drainUntilQuiet.

// How a line is told quiet, for its character time and what its adapter may hold back.
struct QuietLine {
  double characterMicros = 0;
  // Silence longer than the gaps within an answer at the line's rate, plus the adapter's allowance.
  std::int64_t quietMicros = 0;
  // The longest the sign may still be sending: a whole read, begun just now. A line busy beyond that carries
  // something else, and the exchange goes ahead as it would have.
  std::int64_t drainLimitMicros = 0;
};

// Characters of silence that end an answer: a sign's answer never pauses for a single character time.
inline constexpr int QuietCharacters = 10;

QuietLine quietLineFor(double characterMicros, std::int64_t allowanceMicros);

// When the line is free at the earliest after bytes taken at nowMicros: bytes handed on ahead of their line time
// keep the line busy for it, and none of that is silence.
std::int64_t lineBusyAfter(std::int64_t busyUntilMicros, std::int64_t nowMicros, std::size_t byteCount,
                           double characterMicros);

// Bytes waiting before the first byte of an exchange go out belong to an earlier answer: drain first.
inline bool drainBeforeExchange(std::size_t bufferedBytes) { return bufferedBytes > 0; }

// A wrong answer to the wake byte is taken for the tail of an earlier answer: the line is drained and woken once
// more, and a second wrong answer stands.
bool wakeAnswerFromEarlierStream(const LinkOutcome& outcome);

// An answer of a status reply's length or more that does not begin with a reply (its closing "LX" in place) is
// the tail of an earlier answer: the line is drained and asked once more. A reply with bytes after it, and
// anything shorter, is the caller's to judge.
bool statusAnswerFromEarlierStream(const Bytes& answer);

}  // namespace lumivox
