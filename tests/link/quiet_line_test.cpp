#include "link/quiet_line.h"

#include <gtest/gtest.h>

#include "link/display_link.h"
#include "link/line_settings.h"
#include "link/wire.h"
#include "tests/support/emulated_sign.h"

namespace lumivox {
namespace {

using testing::EmulatedSign;

const double CharacterMicros = characterMicros(LineSettings{});

TEST(QuietLine, TellsAStreamFromSilenceAndBoundsTheDrainByAFullRead) {
  for (const std::int64_t allowance : {0, 16'000, 100'000, 250'000}) {
    const QuietLine line = quietLineFor(CharacterMicros, allowance);
    // Longer than any gap within an answer at the line's rate and what the adapter may hold back, yet short.
    EXPECT_GE(line.quietMicros, allowance + 4 * static_cast<std::int64_t>(CharacterMicros)) << allowance;
    EXPECT_LE(line.quietMicros, allowance + 10'000) << allowance;
    // A whole read begun just now has ended, and been quiet, within the drain's limit.
    const auto fullReadMicros = static_cast<std::int64_t>(static_cast<double>(ReadCompleteBytes) * CharacterMicros);
    EXPECT_GE(line.drainLimitMicros, fullReadMicros + allowance + line.quietMicros) << allowance;
    EXPECT_LE(line.drainLimitMicros, fullReadMicros + 2 * allowance + 20'000) << allowance;
  }
}

TEST(QuietLine, BytesHandedOnEarlyKeepTheLineBusyForTheirLineTime) {
  struct Case {
    std::int64_t busyUntil;
    std::int64_t now;
    std::size_t bytes;
    std::int64_t expected;
  } cases[] = {
      {0, 10'000, 0, 10'000},                                     // nothing new: the line is free now
      {0, 10'000, 1, 10'000},                                     // a byte that has just fully arrived
      {0, 100'000, 100, 100'000},                                 // a chunk the adapter held back
      {10'000, 10'000, 100, 10'000 + static_cast<std::int64_t>(100 * CharacterMicros)},  // written ahead
      {50'000, 10'000, 10, 50'000 + static_cast<std::int64_t>(10 * CharacterMicros)},    // after those
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lineBusyAfter(c.busyUntil, c.now, c.bytes, CharacterMicros), c.expected) << c.bytes;
  }
}

TEST(QuietLine, WhatShowsTheTailOfAnEarlierAnswer) {
  EXPECT_FALSE(drainBeforeExchange(0));
  EXPECT_TRUE(drainBeforeExchange(1));

  struct WakeCase {
    std::optional<LinkFailure> failure;
    bool stale;
  } wakeCases[] = {{std::nullopt, false},
                   {LinkFailure::NoAnswer, false},
                   {LinkFailure::LineGone, false},
                   {LinkFailure::WrongWakeAnswer, true}};
  for (const auto& c : wakeCases) EXPECT_EQ(wakeAnswerFromEarlierStream(LinkOutcome{c.failure}), c.stale);

  struct StatusCase {
    Bytes answer;
    bool stale;
  } statusCases[] = {{{}, false},
                     {{3}, false},                            // the active text memory query takes one byte
                     {{3, 80, 25, 'L', 'X'}, false},          // a status reply
                     {{0x0D, 0x0D, 0x0D, 0x0D, 0x0D}, true},  // five bytes where a reply ends in "LX"
                     {{3, 80, 25, 'L', 'X', 0x0D}, false},    // a reply with a byte after it
                     {{0x0D, 3, 80, 25, 'L', 'X'}, true},     // a reply behind a byte of an earlier answer
                     {Bytes(64, 0x20), true}};
  for (const auto& c : statusCases) EXPECT_EQ(statusAnswerFromEarlierStream(c.answer), c.stale) << c.answer.size();
}

// The sign is asked for a full read, and the program that asked goes away one second into it (or stays and lets
// the bytes gather). The sign goes on sending the rest.
enum class Interruption { ProgramRestarted, BytesWaiting };

void interruptFullRead(EmulatedSign& s, Interruption how) {
  ASSERT_TRUE(s.link.wakeDisplay(100, false));
  LinkExchange line = s.link.exchange();
  line.send({ReadCommand});
  line.pauseTicks(1000);
  if (how == Interruption::ProgramRestarted) {
    s.port.close();
    line.pauseTicks(500);
    s.link.openDisplayPort(1, LineSettings{});
  }
  ASSERT_TRUE(s.sign.nextOutputMicros().has_value()) << "the read must still be streaming";
}

TEST(QuietLine, ExchangeStartedWhileTheSignStillStreamsAFullReadSucceeds) {
  for (const auto how : {Interruption::ProgramRestarted, Interruption::BytesWaiting}) {
    SCOPED_TRACE(how == Interruption::ProgramRestarted ? "restarted" : "bytes waiting");
    {
      EmulatedSign s;
      interruptFullRead(s, how);
      const auto read = s.link.readDisplayMemory();
      ASSERT_TRUE(read.image) << static_cast<int>(*read.failure);
      EXPECT_EQ(*read.image, s.sign.image());
      EXPECT_EQ(s.errorBoxes(), 0u);
    }
    {
      EmulatedSign s;
      interruptFullRead(s, how);
      EXPECT_EQ(s.link.queryDisplayStatus(5, 40).bytes, (Bytes{0, 80, 25, 'L', 'X'}));
    }
    {
      EmulatedSign s;
      interruptFullRead(s, how);
      const auto start = s.host.nowMicros;
      EXPECT_TRUE(s.link.wakeDisplay(100, false));
      // The rest of the read, the quiet time and the wake: well below three waits for an answer and a read.
      EXPECT_LT(s.host.nowMicros - start, 4'000'000);
    }
  }
}

TEST(QuietLine, ExchangeOnAQuietLineTakesNoLongerThanItsBytes) {
  // An adapter allowance the drain would have to wait for, were it to wait on a quiet line.
  constexpr std::int64_t AllowanceMicros = 20'000;
  const DisplayEmulatorConfig config;
  const auto bytesMicros = [](int count) { return static_cast<std::int64_t>(count * CharacterMicros); };
  struct Case {
    const char* name;
    std::function<void(DisplayLink&)> exchange;
    std::int64_t lineMicros;  // our bytes and the answer's on the line
  } cases[] = {
      {"wake", [](DisplayLink& link) { EXPECT_TRUE(link.wakeDisplay(100, false)); }, bytesMicros(2)},
      {"status",
       [](DisplayLink& link) {
         EXPECT_EQ(link.queryDisplayStatus(5, 40).bytes.size(), 5u);
       },
       bytesMicros(6)},
  };
  for (const auto& c : cases) {
    EmulatedSign s(config);
    s.link.setDeliveryDelay(AllowanceMicros);
    // After an earlier exchange has ended, as on a line in daily use.
    ASSERT_TRUE(s.link.readDisplayMemory().image);
    const auto start = s.host.nowMicros;
    c.exchange(s.link);
    EXPECT_LT(s.host.nowMicros - start, c.lineMicros + config.reactionMicros + 1000) << c.name;
  }
}

}  // namespace
}  // namespace lumivox
