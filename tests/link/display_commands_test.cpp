/*
 * Tests the commands built on the display link: the date-and-time command with its digit payload
 * and check sum, the query and switch of the active text memory, the twice-confirmed factory
 * reset, and the German clock texts. Each test drives either an EmulatedSign, whose sign model can
 * be inspected afterwards, or a LinkFixture whose scripted port answers only what its responder
 * sends back. Commands that change the sign are expected to end in the six-label countdown. A
 * display that never answers the wake byte gets one error box and no countdown.
 */
#include <gtest/gtest.h>

#include "link/clock_texts.h"
#include "link/date_time_command.h"
#include "link/factory_reset.h"
#include "link/text_memory_command.h"
#include "tests/support/link_fixture.h"
#include "tests/support/emulated_sign.h"

namespace lumivox {
namespace {

using testing::EmulatedSign;
using testing::LinkFixture;

// Fields run year, month, day, hour, minute, second, weekday, as the payload and clock checks
// below read them back.
const WallTime tuesday{2007, 10, 16, 14, 5, 9, 2};

TEST(DateTimeCommand, PayloadAndSumOfTheExampleMoment) {
  const DateTimePayload payload = dateTimePayload(tuesday);
  // The year becomes only its last two digits and each following field two decimal digits: 2007
  // gives 0,7, October 1,0, the 16th 1,6, 14 h 1,4, minute 0,5, second 0,9, and the weekday stays
  // a single digit, 2.
  EXPECT_EQ(payload, (DateTimePayload{0, 7, 1, 0, 1, 6, 1, 4, 0, 5, 0, 9, 2}));
  // The sum adds the thirteen digits: 0+7+1+0+1+6+1+4+0+5+0+9+2 = 36.
  EXPECT_EQ(dateTimeSum(payload), 36);
  EXPECT_EQ(dateTimePayload({2031, 12, 31, 23, 59, 58, 7}),
            (DateTimePayload{3, 1, 1, 2, 3, 1, 2, 3, 5, 9, 5, 8, 7}));
}

TEST(DateTimeCommand, SetsTheSignsClockAndReports) {
  EmulatedSign display;
  display.host.wallBase = tuesday;
  // Anchoring the wall clock base to the current virtual time makes the host report exactly
  // tuesday when the command is built.
  display.host.wallBaseMicros = display.host.nowMicros;
  ASSERT_TRUE(sendDateTime(display.link));
  const WallTime clock = display.sign.clockAt(display.host.nowMicros);
  EXPECT_EQ(std::tuple(clock.year, clock.month, clock.day, clock.hour, clock.weekday),
            std::tuple(2007, 10, 16, 14, 2));
  // Six labels are the countdown from 5 down to 0 seconds that follows a time the sign accepted.
  EXPECT_EQ(display.host.countdownLabels.size(), 6u);
  ASSERT_EQ(display.host.messages.size(), 1u);
  EXPECT_EQ(display.host.messages[0].text, " Datum und Zeit wurde übertragen !");
  EXPECT_EQ(display.host.messages[0].title, "");
  EXPECT_EQ(display.host.messages[0].icon, MessageIcon::Information);
}

TEST(DateTimeCommand, SendsUPayloadAndSumInOneWrite) {
  LinkFixture f;
  Bytes sent;
  // The responder answers the wake byte with 'O' and echoes everything after the command byte,
  // which is the reply sendDateTime compares against.
  f.port.responder = [&](const Bytes& w, testing::ScriptedPort& p) {
    if (w == Bytes{WakeByte}) p.answer({'O'});
    if (!w.empty() && w[0] == DateTimeCommand) {
      sent = w;
      p.answer(Bytes(w.begin() + 1, w.end()));
    }
  };
  ASSERT_TRUE(sendDateTime(f.link, tuesday));
  // The command letter, the thirteen payload digits and the sum 36 leave together as one
  // fifteen-byte write.
  EXPECT_EQ(sent, (Bytes{'U', 0, 7, 1, 0, 1, 6, 1, 4, 0, 5, 0, 9, 2, 36}));
  EXPECT_EQ(f.errorBoxes(), 0u);
}

TEST(DateTimeCommand, LateOrWrongEchoIsATransferError) {
  struct Case {
    const char* name;
    std::int64_t echoDelayMicros;
    std::uint8_t sumFlip;
  };
  // "there at once": the echo has arrived before this program runs again after sending (a busy machine).
  for (const Case c : {Case{"in time", 1000, 0}, Case{"there at once", 0, 0}, Case{"after 1100 ticks", 1'150'000, 0},
                       Case{"wrong sum", 1000, 1}}) {
    SCOPED_TRACE(c.name);
    LinkFixture f;
    f.port.responder = [&](const Bytes& w, testing::ScriptedPort& p) {
      if (w == Bytes{WakeByte}) p.answer({'O'});
      if (!w.empty() && w[0] == DateTimeCommand) {
        Bytes echo(w.begin() + 1, w.end());
        // Flipping the lowest bit of the last echoed byte damages only the sum, so the payload
        // digits still match.
        echo.back() ^= c.sumFlip;
        p.answer(echo, c.echoDelayMicros);
      }
    };
    // Delays below one second count as in time; 1'150'000 µs misses the wait, and a flipped sum
    // fails the comparison even when it arrives in time.
    const bool inTime = c.echoDelayMicros < 1'000'000 && c.sumFlip == 0;
    EXPECT_EQ(sendDateTime(f.link, tuesday), inTime);
    EXPECT_EQ(f.errorBoxes(), inTime ? 0u : 1u);
    EXPECT_EQ(f.host.countdownLabels.size(), 6u) << "the display is waited for either way";
  }
}

TEST(DateTimeCommand, SilentDisplayGetsTheErrorBoxWithoutCountdown) {
  LinkFixture f;
  const auto start = f.host.nowMicros;
  // With no responder set, the port never answers the wake byte.
  EXPECT_FALSE(sendDateTime(f.link, tuesday));
  EXPECT_EQ(f.wakeBytesSent(), 1);
  // Three waits of 101 ticks of 1 ms each pass before the send gives up, the same wait the link's
  // wake tests measure.
  EXPECT_GE(f.host.nowMicros - start, 3 * 101 * 1000);
  EXPECT_EQ(f.errorBoxes(), 1u);
  // No countdown follows, because nothing reached the sign.
  EXPECT_TRUE(f.host.countdownLabels.empty());
}

TEST(ActiveTextMemory, QueryNamesTheActiveMemory) {
  EmulatedSign display({.activeTextMemory = 7});
  EXPECT_EQ(queryActiveTextMemory(display.link), 7);
  EXPECT_EQ(activeTextMemoryLine(7), "Zur Zeit aktiver Textspeicher = 7");
  // The busy pointer is released again once the query has ended.
  EXPECT_FALSE(display.host.busyPointer);
  EXPECT_EQ(display.errorBoxes(), 0u);
}

TEST(ActiveTextMemory, QueryFailuresEndInTheErrorBox) {
  struct Case {
    const char* name;
    Bytes answer;
  };
  // The three failures are: no bytes at all, only the echoed query byte, and a reply naming memory
  // 60, which the query refuses.
  for (const Case& c : {Case{"silent", {}}, Case{"echo only", {StatusQueryByte}}, Case{"no such memory", {60}}}) {
    SCOPED_TRACE(c.name);
    LinkFixture f;
    f.port.responder = [&](const Bytes& w, testing::ScriptedPort& p) {
      if (w == Bytes{StatusQueryByte} && !c.answer.empty()) p.answer(c.answer);
    };
    EXPECT_EQ(queryActiveTextMemory(f.link), std::nullopt);
    EXPECT_EQ(f.errorBoxes(), 1u);
    EXPECT_FALSE(f.host.busyPointer);
  }
}

TEST(ActiveTextMemory, ActivationSwitchesTheSignAndReports) {
  for (const int already : {0, 5}) {
    SCOPED_TRACE(already);
    EmulatedSign display({.activeTextMemory = static_cast<std::uint8_t>(already)});
    const Activation result = activateTextMemory(display.link, 5);
    EXPECT_EQ(result.outcome, Activation::Outcome::Activated);
    EXPECT_EQ(display.sign.activeTextMemory(), 5);
    EXPECT_EQ(display.host.countdownLabels.size(), 6u) << "the five seconds are waited even when nothing changes";
    ASSERT_EQ(display.host.messages.size(), 1u);
    EXPECT_EQ(display.host.messages[0].text, "Textspeicher 5 wurde aktiviert !");
    EXPECT_EQ(display.host.messages[0].title, "");
  }
}

TEST(ActiveTextMemory, ActivationAnsweredWithAnotherNumberOrNothing) {
  for (const bool answers : {true, false}) {
    SCOPED_TRACE(answers);
    LinkFixture f;
    f.port.responder = [&](const Bytes& w, testing::ScriptedPort& p) {
      if (w == Bytes{WakeByte}) p.answer({'O'});
      // The status reply names memory 3, not the requested 5, so the activation counts as failed.
      if (w == Bytes{StatusQueryByte} && answers) p.answer({3, 80, 25, 'L', 'X'});
    };
    const Activation result = activateTextMemory(f.link, 5);
    // The first write is the wake byte; the second is the activation command 'N' followed by the
    // memory number.
    EXPECT_EQ(f.port.writes.at(1), (Bytes{'N', 5}));
    // Without any status reply the outcome is NoAnswer and, unlike a wrong number, produces no box
    // or message at all.
    EXPECT_EQ(result.outcome, answers ? Activation::Outcome::Failed : Activation::Outcome::NoAnswer);
    EXPECT_EQ(f.errorBoxes(), answers ? 1u : 0u);
    EXPECT_EQ(f.host.messages.size(), answers ? 1u : 0u);
  }
}

TEST(FactoryReset, AsksTwiceExactlyAndSendsROnlyAfterTwoYes) {
  struct Case {
    std::deque<bool> answers;
    ResetOutcome outcome;
    std::size_t questions;
  };
  // A first "no" stops after one question, "yes" then "no" stops after the second, and only two
  // "yes" answers send the reset.
  for (const Case& c : {Case{{false}, ResetOutcome::Declined, 1}, Case{{true, false}, ResetOutcome::Declined, 2},
                        Case{{true, true}, ResetOutcome::Sent, 2}}) {
    LinkFixture f;
    f.port.responder = [](const Bytes& w, testing::ScriptedPort& p) {
      if (w == Bytes{WakeByte}) p.answer({'O'});
    };
    // The virtual host hands these answers out in order, one per question box.
    f.host.answers = c.answers;
    EXPECT_EQ(factoryReset(f.link), c.outcome);
    ASSERT_EQ(f.host.messages.size(), c.questions);
    EXPECT_EQ(f.host.messages[0].text,
              "Achtung  !\r\n\r\nDiese Funktion löscht alle Informationen in der LUMIVOX\r\n"
              "Die LUMIVOX wird in den Ur-Zustand versetzt !\r\n\r\nF u n k t i o n   a u s f ü h r e n  ?");
    EXPECT_EQ(f.host.messages[0].title, " G e f ä h r l i c h e  F u n k t i o n");
    EXPECT_EQ(f.host.messages[0].icon, MessageIcon::Question);
    if (c.questions == 2) {
      EXPECT_EQ(f.host.messages[1].text, " Sind Sie wirklich sicher ?");
      EXPECT_EQ(f.host.messages[1].title, "  LÖSCHEN ?  ");
    }
    if (c.outcome == ResetOutcome::Declined) {
      // A declined reset writes nothing, not even the wake byte, so both questions come before any
      // use of the line.
      EXPECT_TRUE(f.port.writes.empty());
    } else {
      // A confirmed reset wakes the display and then sends the single letter 'R'.
      EXPECT_EQ(f.port.writes, (std::vector<Bytes>{{WakeByte}, {'R'}}));
      EXPECT_EQ(f.host.countdownLabels.size(), 6u);
    }
  }
}

TEST(FactoryReset, NoDisplayShowsTheErrorAfterThreeWakeWaits) {
  LinkFixture f;
  f.host.answers = {true, true};
  const auto start = f.host.nowMicros;
  EXPECT_EQ(factoryReset(f.link), ResetOutcome::Failed);
  // The reset sends the wake byte once and waits three times without resending it.
  EXPECT_EQ(f.wakeBytesSent(), 1);
  EXPECT_GE(f.host.nowMicros - start, 3 * 101 * 1000);
  EXPECT_EQ(f.errorBoxes(), 1u);
  EXPECT_TRUE(f.host.countdownLabels.empty());
}

TEST(FactoryReset, ReturnsTheEmulatedSignToDelivery) {
  EmulatedSign display;
  // Changing the column count first gives the reset something to undo; a raised image revision
  // shows the sign rebuilt its image.
  display.sign.setColumns(120);
  display.host.answers = {true, true};
  EXPECT_EQ(factoryReset(display.link), ResetOutcome::Sent);
  EXPECT_GT(display.sign.imageRevision(), 0u);
}

}  // namespace
}  // namespace lumivox

namespace lumivox {
namespace {

TEST(ClockTexts, GermanDateAndTimeLines) {
  // The date line puts two spaces after the weekday's comma and pads the day to two digits, as the
  // 03 in the next case shows.
  EXPECT_EQ(germanDateLine(tuesday), "Dienstag,  16.Oktober 2007");
  EXPECT_EQ(germanDateLine({2024, 3, 3, 0, 0, 0, 7}), "Sonntag,  03.März 2024");
  EXPECT_EQ(clockLine(tuesday), "14:05:09");
  // Every clock field is zero-padded to two digits, so 0 h 7 min gives 00:07:00.
  EXPECT_EQ(clockLine({2024, 1, 1, 0, 7, 0, 1}), "00:07:00");
}

}  // namespace
}  // namespace lumivox
