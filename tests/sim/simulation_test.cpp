/*
 * Tests the chain builder and the text interpreter on a SimRig. The buildChainText cases show how
 * coupling codes join slots into one text. The Interpreter fixture swaps the effect table for
 * recording routines, which log the letter, segment, wide flag and text delay each effect
 * receives. Its play helper writes the text into slot 7 and runs the simulation from there. A last
 * test feeds arbitrary bytes to the real effects and checks that the run ends and the model still
 * matches.
 */
#include "sim/simulation.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <map>

#include "sim/chain_text.h"
#include "tests/support/sim_rig.h"

namespace lumivox::testing {
namespace {

// Builds an expected chain from a list of byte codes, so the comparisons below read as code
// sequences.
Bytes chainOf(std::initializer_list<std::uint8_t> bytes) { return Bytes(bytes); }

// Each coupling (29 with two digits) becomes 9, then 24 and the tempo digit in force, which is '5'
// when the slot set none. The bytes after the digits are dropped, and coupling back to a slot that
// already played ends the chain.
TEST(ChainText, SlotsCoupledToEachOtherPlayOnceEachWithClearingAndTempo) {
  Slots slots;
  slots[3] = Bytes{'A', 'B', 29, '0', '5', 'x'};
  slots[5] = Bytes{'C', 'D', 24, '3', 29, '0', '3'};
  EXPECT_EQ(buildChainText(slots, 3), chainOf({'A', 'B', 9, 24, '5', 'C', 'D', 24, '3', 9, 24, '3'}));
  EXPECT_EQ(buildChainText(slots, 5), chainOf({'C', 'D', 24, '3', 9, 24, '3', 'A', 'B', 9, 24, '3'}));
}

// Slot 0 ends the chain because it has no coupling, and slot 77 reads as empty. Slot 6 couples to
// itself, so it ends after one copy of its own text.
TEST(ChainText, EndsAtASlotWithoutCouplingAndTreatsUnknownSlotsAsEmpty) {
  Slots slots;
  slots[0] = bytesOf("Null");
  slots[1] = Bytes{'E', 'i', 'n', 's', 29, '0', '0'};
  slots[2] = Bytes{'Z', 24, '2', 29, '7', '7'};
  slots[4] = Bytes{'V', 29};  // no digits: slot 0
  slots[6] = Bytes{'S', 29, '0', '6'};
  EXPECT_EQ(buildChainText(slots, 1), chainOf({'E', 'i', 'n', 's', 9, 24, '5', 'N', 'u', 'l', 'l'}));
  EXPECT_EQ(buildChainText(slots, 2), chainOf({'Z', 24, '2', 9, 24, '2'}));
  EXPECT_EQ(buildChainText(slots, 4), chainOf({'V', 9, 24, '5', 'N', 'u', 'l', 'l'}));
  EXPECT_EQ(buildChainText(slots, 6), chainOf({'S', 9, 24, '5'}));
}

// What the recording effects saw.
struct Played {
  char effect;
  std::string segment;
  bool wide;
  double textDelay;

  // The defaulted equality lets EXPECT_EQ compare whole records, including the exact double delay.
  bool operator==(const Played&) const = default;
};

// The recorders are plain functions in a constexpr table, so their log and hook must live at
// namespace scope. The fixture clears both.
std::vector<Played> played;
std::function<void(EffectContext&)> duringPlay;

template <char Letter>
void record(EffectContext& context, const Bytes& text) {
  // Logs before the hook runs, so a hook that stops the run finds the current segment already
  // counted.
  played.push_back({Letter, std::string(text.begin(), text.end()), context.wideLettering(), context.state.textDelay});
  // Leaves currentEffect at 'L', as a finished real effect does.
  context.state.currentEffect = 'L';
  if (duringPlay) duringPlay(context);
}

// Every letter but 'J' logs what it receives. 'J' uses the real clearDisplayEffect, so a cleared
// segment never shows in the log.
constexpr std::array recordingEffects{
    EffectEntry{'L', record<'L'>}, EffectEntry{'E', record<'E'>},        EffectEntry{'I', record<'I'>},
    EffectEntry{'N', record<'N'>}, EffectEntry{'V', record<'V'>},        EffectEntry{'C', record<'C'>},
    EffectEntry{'W', record<'W'>}, EffectEntry{'J', clearDisplayEffect},
};

class Interpreter : public ::testing::Test {
 protected:
  Interpreter() {
    played.clear();
    duringPlay = nullptr;
  }
  // The hook may capture this fixture, so it must not outlive the fixture.
  ~Interpreter() override { duringPlay = nullptr; }

  // A passes value of 0 repeats the text until it is stopped or a pass plays nothing.
  RunEnd play(const Bytes& text, int passes = 1) {
    slots[7] = text;
    return simulation.run(slots, 7, {passes}, events);
  }
  // Formats each log entry as "letter:segment" so the cases can list expectations as strings.
  std::vector<std::string> segments() const {
    std::vector<std::string> out;
    for (const Played& p : played) out.push_back(std::string(1, p.effect) + ":" + p.segment);
    return out;
  }

  // Size 2 gives a pitch of 8 and an extent of 5, the figures the blank-display check below uses.
  SimRig rig{Record::Frames, 20, 2, {}};
  Simulation simulation{rig.canvas, rig.host, rig.pacer, recordingEffects};
  Slots slots;
  RunEvents events;
};

TEST_F(Interpreter, SegmentsPlayWithTheEffectTheLastCodeChose) {
  struct Case {
    Bytes text;
    std::vector<std::string> segments;
  };
  const std::vector<Case> cases = {
      {bytesOf("ABC"), {"L:ABC"}},
      {Bytes{4, 'W', 'o', 'r', 't'}, {"E:Wort"}},        // the empty first segment is not played
      {Bytes{'W', 'o', 'r', 't', 2}, {"L:Wort", "C:"}},  // the close plays even an empty segment
      {Bytes{' ', 4, 'X'}, {"E:X"}},                     // one blank is no running text
      {Bytes{'A', 8, 'B', 19, 'C', 27, 'D', 28, 'E'}, {"L:A", "I:B", "N:C", "V:D", "W:E"}},
      {Bytes{'A', 4, 'B', 0, 'C'}, {"L:A", "E:B", "L:C"}},             // A ends wide lettering and the effect
      {Bytes{'A', 0xFF, 'B', 5, 'C', 20, 'D', 30, 'E'}, {"L:ABCDE"}},  // skipped bytes
      {Bytes{'A', 7, 'B', 17, 'C'}, {"L:ABC"}},                        // effects without a routine are skipped
      {Bytes{'A', 'B', 9, 'C', 'D', 4, 'E', 'F'}, {"L:AB", "E:EF"}},   // J keeps the segment and clears
      {Bytes{6, '0', '7', 'x'},
       {"L:\x06"
        "07x"}},
  };
  // Each case starts with an empty log. One pass must end normally and log exactly the listed
  // segments, with the text cut at each effect code.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
    played.clear();
    EXPECT_EQ(play(c.text), RunEnd::PassesDone);
    EXPECT_EQ(segments(), c.segments);
  }
}

TEST_F(Interpreter, DateAndTimeFieldsShowTheCurrentClockAndTheTimeSkipsOneCharacter) {
  // The virtual wall clock reads 16.10.2007 14:05:09.
  EXPECT_EQ(play(Bytes{3, '0', '1', '.', '0', '1', '.', '9', '9', ' ', 'D'}), RunEnd::PassesDone);
  // The time fields 31 and 18 swallow the blank after them, while the date field keeps it.
  EXPECT_EQ(play(Bytes{31, '0', '1', ':', '0', '2', ' ', 'W', 'o', 'r', 't'}), RunEnd::PassesDone);
  EXPECT_EQ(play(Bytes{18, '0', '1', ':', '0', '2', ':', '0', '3', ' ', 'M'}), RunEnd::PassesDone);
  EXPECT_EQ(segments(), (std::vector<std::string>{"L:16.10.07 D", "L:14:05Wort", "L:14:05:09M"}));

  WallTime morning{2004, 3, 5, 9, 7, 3, 5};
  rig.host.wallBase = morning;
  played.clear();
  // No effect code comes between the fields, so both land in one segment. An hour below ten is
  // padded with a blank, not a zero.
  play(Bytes{31, '0', '1', ':', '0', '2', ' ', 'x', 18, '0', '1', ':', '0', '2', ':', '0', '3', ' ', 'y'});
  EXPECT_EQ(segments(), (std::vector<std::string>{"L: 9:07x 9:07:03y"}));
}

// With the slider at 15000, the tempo digits 1, 5 and 3 give 15000, 5000 and 10000, three, one and
// two times the 5000 that 20000 minus the slider leaves. Code 23 turns on wide lettering.
TEST_F(Interpreter, TempoScalesTheSliderDelayAndWideLetteringCarriesIntoTheNextPass) {
  simulation.setTextSlider(15000);
  play(Bytes{24, '1', 'a', 24, '5', 'b', 24, '3', 23, 'c'}, 2);
  ASSERT_EQ(played.size(), 6u);
  EXPECT_EQ(played[0], (Played{'L', "a", false, 15000}));
  EXPECT_EQ(played[1], (Played{'L', "b", false, 5000}));
  EXPECT_EQ(played[2], (Played{'L', "c", true, 10000}));
  EXPECT_EQ(played[3], (Played{'L', "a", true, 15000})) << "the next pass keeps wide lettering";
}

// The log shows the delay the run started with, while the state shows that the sliders changed it
// at once. 19000 leaves a text delay of 1000.
TEST_F(Interpreter, SlidersSetTheDelaysAtOnceAlsoDuringARun) {
  duringPlay = [this](EffectContext&) {
    simulation.setTextSlider(19000);
    simulation.setEffectSlider(200000);
  };
  play(bytesOf("a"));
  EXPECT_EQ(simulation.state.textDelay, 1000);
  EXPECT_EQ(simulation.state.effectDelay, 50000);
  EXPECT_EQ(played[0].textDelay, 20000) << "a run starts at the slider's position";
}

// Level 3 scales the base colour to 70 percent: 200, 100 and 50 become 140, 70 and 35.
TEST_F(Interpreter, BrightnessDimsAndEachRunStartsAtFullBrightness) {
  rig.canvas.ledOnBaseColor = {200, 100, 50};
  play(Bytes{'a', 26, '3', 'b'});
  EXPECT_EQ(simulation.state.brightnessLevel, 3);
  EXPECT_EQ(rig.canvas.ledOnColor, (Rgb{140, 70, 35}));
  play(bytesOf("c"));
  EXPECT_EQ(rig.canvas.ledOnColor, (Rgb{200, 100, 50}));
}

// With passes 0 these texts would repeat forever, but a pass that plays nothing ends the run. The
// message names the effect in force: E after code 4, U after the brightness code, L for a lone
// blank.
TEST_F(Interpreter, APassThatPlaysNothingEndsTheRunWithTheMessage) {
  const std::vector<std::pair<Bytes, char>> cases = {{Bytes{4}, 'E'}, {Bytes{26, '3'}, 'U'}, {bytesOf(" "), 'L'}};
  for (const auto& [text, letter] : cases) {
    SCOPED_TRACE(letter);
    rig.host.messages.clear();
    EXPECT_EQ(play(text, 0), RunEnd::NothingPlayed);
    ASSERT_EQ(rig.host.messages.size(), 1u);
    EXPECT_EQ(rig.host.messages[0].text,
              std::string("Es wurde kein Text dem Effekt '") + letter + "' zugeordnet!\r\nFortfahren ?");
    EXPECT_EQ(rig.host.messages[0].title, " F e h l e r !");
    EXPECT_EQ(rig.host.messages[0].icon, MessageIcon::Critical);
    EXPECT_FALSE(simulation.running());
  }
}

// An empty slot returns EmptyText before any started event, yet blanks all 20 columns.
TEST_F(Interpreter, AnEmptySlotStartsNoRunButClearsTheDisplay) {
  int started = 0;
  events.started = [&] { ++started; };
  rig.show([](int, int) { return true; });
  EXPECT_EQ(play({}), RunEnd::EmptyText);
  EXPECT_EQ(started, 0);
  EXPECT_EQ(pixelsOf(rig.canvas.pic2), expectedPicture(20, 8, 5, [](int, int) { return false; }));
}

// Codes 11 and 12 leave nothing to show. That ends as NothingToPlay with its own message, unlike
// an empty slot.
TEST_F(Interpreter, ATextThatComesOutEmptyIsReported) {
  EXPECT_EQ(play(Bytes{11, 12}), RunEnd::NothingToPlay);
  ASSERT_EQ(rig.host.messages.size(), 1u);
  EXPECT_EQ(rig.host.messages[0].text, "Keinen darzustellenden Text gefunden !   Breche Simulation ab !");
  EXPECT_EQ(rig.host.messages[0].title, "F e h l e r");
  EXPECT_EQ(rig.host.messages[0].icon, MessageIcon::Critical);
}

// The run stops on the seventh play, the first segment of pass four, so three passes count as
// played. Started must see running() already true.
TEST_F(Interpreter, TheRunRepeatsUntilStoppedAndTellsTheWindowWhenItStartsAndEnds) {
  std::vector<std::string> log;
  events.started = [&] { log.push_back(simulation.running() ? "started" : "started?"); };
  events.editorLocked = [&] { log.push_back("locked"); };
  events.ended = [&] { log.push_back("ended"); };
  int plays = 0;
  duringPlay = [&](EffectContext&) {
    if (++plays == 7) simulation.stop();
  };
  EXPECT_EQ(play(Bytes{'a', 4, 'b'}, 0), RunEnd::Stopped);
  EXPECT_EQ(plays, 7) << "the run ends right after the segment in which it was stopped";
  EXPECT_EQ(simulation.passesPlayed(), 3);
  EXPECT_FALSE(simulation.running());
  EXPECT_EQ(log, (std::vector<std::string>{"started", "locked", "ended"}));
  EXPECT_FALSE(rig.host.busyPointer);
}

TEST_F(Interpreter, AStopDuringAPauseEndsTheRunBeforeTheNextSegment) {
  // Replacing onYield also drops the rig's frame tracking, which this test does not need. The stop
  // lands in the pause of code 21, so 'b' never plays.
  rig.host.onYield = [this] { simulation.stop(); };
  EXPECT_EQ(play(Bytes{'a', 21, 'b'}, 0), RunEnd::Stopped);
  EXPECT_EQ(segments(), (std::vector<std::string>{"L:a"}));
}

TEST_F(Interpreter, ChainedSlotsPlayAsOneText) {
  slots[3] = Bytes{'d', 'r', 'e', 'i', 29, '0', '5'};
  slots[5] = Bytes{24, '1', 'f', 'u', 'e', 'n', 'f', 29, '0', '3'};
  simulation.setTextSlider(18000);
  // Runs directly from slot 3 with default events. 20000 minus 18000 gives 2000, and tempo 1 in
  // slot 5 triples it to 6000.
  EXPECT_EQ(simulation.run(slots, 3, {1}), RunEnd::PassesDone);
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0], (Played{'L', "drei", false, 2000}));
  EXPECT_EQ(played[1], (Played{'L', "fuenf", false, 6000}));
}

}  // namespace
}  // namespace lumivox::testing

namespace lumivox::testing {
namespace {

// Texts from loaded files may hold any byte in any order: codes without their parameters, graphic codes
// without digits or with numbers past the set, fields cut off at the end. Played with the real effects they
// end normally, read nothing outside their files and tables, and leave the model as the picture shows it.
TEST(InterpreterOnArbitraryBytes, EveryTextPlaysToItsEndWithThePictureAndModelInStep) {
  const std::map<int, TestGlyph> font = {{'a', {3, {0xE0, 0xA0, 0xE0, 0xA0, 0xA0, 0, 0}}},
                                         {0xFF, {12, {0xFF, 0xFF, 0, 0, 0, 0xFF, 0xFF}}}};
  std::vector<Bytes> texts;
  Bytes everyByte;
  // Every byte value but 0x0D, used once in rising order and once reversed.
  for (int byte = 0; byte < 256; ++byte) {
    if (byte != 0x0D) everyByte.push_back(static_cast<std::uint8_t>(byte));
  }
  texts.push_back(everyByte);
  texts.push_back(Bytes(everyByte.rbegin(), everyByte.rend()));
  // Codes cut off at the end of the text, and wide lettering whose text runs past the 16 columns.
  texts.push_back(Bytes{'a', 24});
  texts.push_back(Bytes{'a', 26});
  texts.push_back(Bytes{'a', 6});
  texts.push_back(Bytes{6, '9', '9', 6, 'x', 4, 6, '3'});
  texts.push_back(Bytes{3, '1'});
  texts.push_back(Bytes{'a', 31});
  texts.push_back(Bytes{'a', 23, 'a', 'a', 'a', 'a', 'a', 4, 'a', 'a', 'a', 'a', 'a', 'a', 'a', 'a', 'a', 'a', 'a'});
  std::uint32_t seed = 20070816;
  for (int i = 0; i < 40; ++i) {
    Bytes text;
    for (int j = 0; j < 30; ++j) {
      // A fixed-seed linear congruential generator gives the same texts on every run. Its top byte
      // is used because the low bits of such a generator repeat quickly.
      seed = seed * 1664525u + 1013904223u;
      const auto byte = static_cast<std::uint8_t>(seed >> 24);
      // Mostly codes and a few letters, so every code meets every other.
      text.push_back(byte % 3 == 0 ? static_cast<std::uint8_t>('a') : byte == 0x0D ? 0 : byte % 32);
    }
    texts.push_back(text);
  }

  for (const Bytes& text : texts) {
    SCOPED_TRACE(::testing::PrintToString(text));
    SimRig rig(Record::Frames, 16, 2, font);
    // Queues yes answers for any question the run asks, so a message never blocks it.
    rig.host.answers = std::deque<bool>(200, true);
    Simulation simulation(rig.canvas, rig.host, rig.pacer);
    simulation.setTextSlider(textSliderMaximum);
    simulation.setEffectSlider(effectSliderMaximum);
    Slots slots;
    slots[0] = text;
    const RunEnd end = simulation.run(slots, 0, {1});
    // Any of these three endings passes. The run must end, but arbitrary text may legitimately
    // play nothing.
    EXPECT_TRUE(end == RunEnd::PassesDone || end == RunEnd::NothingPlayed || end == RunEnd::NothingToPlay);
    EXPECT_FALSE(simulation.running());
    std::vector<std::string> model;
    // Records the model before array_neu and compares it after, so any row that array_neu changes
    // fails.
    for (int row = 0; row < 7; ++row) model.push_back(modelRow(rig.canvas.ledArray, row, 0, 15));
    rig.canvas.array_neu();
    for (int row = 0; row < 7; ++row) {
      EXPECT_EQ(modelRow(rig.canvas.ledArray, row, 0, 15), model[static_cast<std::size_t>(row)])
          << "the model holds what the picture shows";
    }
  }
}

}  // namespace
}  // namespace lumivox::testing
