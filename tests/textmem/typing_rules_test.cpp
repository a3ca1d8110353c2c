/*
 * Tests decideKey, which turns a text, a selection {start, length}, a keystroke and a
 * TypingContext into a KeyDecision of effect, start, length and an optional message. It also tests
 * applyKey, which carries out such a decision on the text and returns the caret. Each character
 * carries a kind: p for plain, c for a code letter and g for a parameter digit. A backspace takes
 * a code letter together with its digits. The context gives the free bytes and then the firmware
 * number, which decides whether characters such as '@', '_' or '€' are taken. pastedCharacters
 * filters pasted text by the same rules and cuts it to the free space.
 */
#include "textmem/typing_rules.h"

#include <gtest/gtest.h>

#include "tests/support/editor_text_fixture.h"

namespace lumivox {
namespace {

using testing::editorText;
using testing::kindsOf;

// 100 free bytes and firmware 2, so neither space nor firmware stops a key.
constexpr TypingContext roomy{100, 2};

// "a", the graphic code G with its digits 0 and 7, "b", the wipe code W alone, "c".
EditorText sample() { return editorText(U"aG07bWc", "pcggpcp"); }

struct KeyCase {
  const char* name;
  EditorSelection selection;
  Keystroke key;
  TypingContext context;
  KeyDecision expected;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class DecideKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DecideKey, OnTheSampleText) {
  const auto& c = GetParam();
  // Every case runs on the same seven-character sample.
  EXPECT_EQ(decideKey(sample(), c.selection, c.key, c.context), c.expected);
}

constexpr Keystroke backspace{KeyKind::Backspace};
constexpr Keystroke del{KeyKind::Delete};
constexpr Keystroke enter{KeyKind::Enter};
constexpr Keystroke typed(char32_t c) { return {KeyKind::Character, c}; }

// From the sample: a backspace at 4 removes the group "G07" as {1, 3}, while a backspace at 3
// removes only "G0" as {1, 2}. A selection {5, 9} is cut to the 2 characters that exist. With 0
// free bytes typing is refused, but it may still replace a selection. With 1 free byte typing is
// still taken.
INSTANTIATE_TEST_SUITE_P(
    TypingRules, DecideKey,
    ::testing::Values(
        KeyCase{"EnterNeverInserts", {3, 0}, enter, roomy, {KeyEffect::Refuse, 3, 0}},
        KeyCase{"TypedCarriageReturnNeverInserts", {3, 0}, typed(U'\r'), roomy, {KeyEffect::Refuse, 3, 0}},
        KeyCase{"BackspaceAfterParameterRemovesTheGroup", {4, 0}, backspace, roomy, {KeyEffect::Remove, 1, 3}},
        KeyCase{"BackspaceInsideTheRunRemovesBackToTheLetter", {3, 0}, backspace, roomy, {KeyEffect::Remove, 1, 2}},
        KeyCase{"BackspaceAfterALoneCodeLetterRemovesIt", {6, 0}, backspace, roomy, {KeyEffect::Remove, 5, 1}},
        KeyCase{"BackspaceAfterPlainRemovesOne", {5, 0}, backspace, roomy, {KeyEffect::Remove, 4, 1}},
        KeyCase{"BackspaceAtStartDoesNothing", {0, 0}, backspace, roomy, {KeyEffect::Refuse, 0, 0}},
        KeyCase{"BackspaceRemovesTheSelection", {2, 3}, backspace, roomy, {KeyEffect::Remove, 2, 3}},
        // A deliberate deviation: the original drops the group rule while the memory is full. It is kept here,
        // because deleting one character of a group leaves a code letter with too few parameter digits, and
        // the display takes the next characters of the text for the missing ones.
        KeyCase{"BackspaceKeepsTheGroupRuleWhenFull", {4, 0}, backspace, {0, 2}, {KeyEffect::Remove, 1, 3}},
        KeyCase{"DeleteBeforeALetterRemovesOnlyIt", {1, 0}, del, roomy, {KeyEffect::Remove, 1, 1}},
        KeyCase{"DeleteAtTheEndDoesNothing", {7, 0}, del, roomy, {KeyEffect::Refuse, 7, 0}},
        KeyCase{"DeleteWorksWhenFull", {0, 0}, del, {0, 2}, {KeyEffect::Remove, 0, 1}},
        KeyCase{"TypedLetterIsInsertedPlain", {2, 0}, typed(U'G'), roomy, {KeyEffect::InsertPlain, 2, 0}},
        KeyCase{"TypingReplacesTheSelection", {1, 3}, typed(U'x'), roomy, {KeyEffect::InsertPlain, 1, 3}},
        KeyCase{"SelectionPastTheEndIsCut", {5, 9}, typed(U'x'), roomy, {KeyEffect::InsertPlain, 5, 2}},
        KeyCase{"FullMemoryRefusesTyping",
                {2, 0},
                typed(U'x'),
                {0, 2},
                {KeyEffect::Refuse, 2, 0, textmem_texts::memoryFull}},
        KeyCase{"OverFullMemoryRefusesTyping",
                {2, 0},
                typed(U'x'),
                {-3, 2},
                {KeyEffect::Refuse, 2, 0, textmem_texts::memoryFull}},
        KeyCase{"FullMemoryLetsTypingReplaceASelection", {2, 1}, typed(U'x'), {0, 2}, {KeyEffect::InsertPlain, 2, 1}},
        KeyCase{"OneByteLeftStillTakesACharacter", {2, 0}, typed(U'x'), {1, 2}, {KeyEffect::InsertPlain, 2, 0}},
        KeyCase{"AtSignRefusedWithFirmware1", {0, 0}, typed(U'@'), {100, 1}, {KeyEffect::Refuse, 0, 0}},
        KeyCase{"AtSignTakenWithFirmware2", {0, 0}, typed(U'@'), {100, 2}, {KeyEffect::InsertPlain, 0, 0}},
        KeyCase{"UnderscoreRefusedWithFirmware1", {0, 0}, typed(U'_'), {100, 1}, {KeyEffect::Refuse, 0, 0}},
        KeyCase{"EuroRefusedWithFirmware1", {0, 0}, typed(U'€'), {100, 1}, {KeyEffect::Refuse, 0, 0}},
        KeyCase{"EuroTakenWithFirmware2", {0, 0}, typed(U'€'), {100, 2}, {KeyEffect::InsertPlain, 0, 0}},
        KeyCase{"UmlautTakenWithFirmware1", {0, 0}, typed(U'ä'), {100, 1}, {KeyEffect::InsertPlain, 0, 0}},
        KeyCase{"TabRefused", {0, 0}, typed(U'\t'), roomy, {KeyEffect::Refuse, 0, 0}},
        KeyCase{"CharacterOutsideTheCodePageRefused", {0, 0}, typed(U'→'), roomy, {KeyEffect::Refuse, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TypingRules, BackspaceOverParametersWithoutALetterRemovesOnlyTheRun) {
  const auto text = editorText(U"b07", "pgg");
  // Digits with no code letter before them are removed as a run, and the plain "b" stays.
  EXPECT_EQ(decideKey(text, {3, 0}, backspace, roomy), (KeyDecision{KeyEffect::Remove, 1, 2}));
}

TEST(TypingRules, BackspaceAfterGraphicGroupLeavesNothingOfIt) {
  auto text = editorText(U"G07", "cgg");
  const auto decision = decideKey(text, {3, 0}, backspace, roomy);
  // The caret lands at 0 and the whole group is gone.
  EXPECT_EQ(applyKey(text, decision, backspace), 0u);
  EXPECT_TRUE(text.empty());
}

TEST(TypingRules, TypingAfterACodeLetterInsertsAPlainCharacter) {
  auto text = editorText(U"W", "c");
  const Keystroke key = typed(U'x');
  // The new character goes in after W, so the caret moves to 2, and it is marked plain.
  EXPECT_EQ(applyKey(text, decideKey(text, {1, 0}, key, roomy), key), 2u);
  EXPECT_EQ(text, editorText(U"Wx", "cp"));
}

TEST(TypingRules, TypingBetweenALetterAndItsRunIsPlain) {
  auto text = editorText(U"S3", "cg");
  const Keystroke key = typed(U'x');
  applyKey(text, decideKey(text, {1, 0}, key, roomy), key);
  // The digit keeps its kind g, so the text now holds a plain x between the code letter and its
  // digit.
  EXPECT_EQ(kindsOf(text), "cpg");
}

TEST(TypingRules, RefusedKeysChangeNothing) {
  auto text = sample();
  // A refused key leaves the caret where it was, at 3.
  EXPECT_EQ(applyKey(text, decideKey(text, {3, 0}, enter, roomy), enter), 3u);
  const Keystroke at = typed(U'@');
  applyKey(text, decideKey(text, {3, 0}, at, {100, 1}), at);
  EXPECT_EQ(text, sample());
}

TEST(Paste, KeepsOnlyWhatTypingWouldTakeAsPlainCharacters) {
  // Line ends, the tab, the arrow and, under firmware 1, '@' are dropped. What is left is plain
  // and no message is given.
  const auto pasted = pastedCharacters(U"ab\r\ncd\t→e@", 0, {100, 1});
  EXPECT_EQ(pasted.characters, editorText(U"abcde", "ppppp"));
  EXPECT_FALSE(pasted.message.has_value());
}

TEST(Paste, IsCutToTheFreeSpaceWithTheMemoryFullMessage) {
  // 4 free bytes take 4 of the 6 characters and give the memory-full message.
  const auto cut = pastedCharacters(U"abcdef", 0, {4, 2});
  EXPECT_EQ(charactersOf(cut.characters), U"abcd");
  EXPECT_EQ(cut.message, textmem_texts::memoryFull);

  // The second argument adds to the room: 0 free bytes plus 2 let two characters in.
  const auto replacing = pastedCharacters(U"abcdef", 2, {0, 2});
  EXPECT_EQ(charactersOf(replacing.characters), U"ab");
  EXPECT_EQ(replacing.message, textmem_texts::memoryFull);

  const auto fits = pastedCharacters(U"abcd", 0, {4, 2});
  EXPECT_EQ(charactersOf(fits.characters), U"abcd");
  EXPECT_FALSE(fits.message.has_value());

  // With -5 free bytes nothing is taken at all.
  const auto overFull = pastedCharacters(U"ab", 0, {-5, 2});
  EXPECT_TRUE(overFull.characters.empty());
  EXPECT_EQ(overFull.message, textmem_texts::memoryFull);
}

}  // namespace
}  // namespace lumivox
