/*
 * Tests insertCode and codeGroup, which turn a code letter with an optional parameter into a group
 * of characters. The first character of a group has kind 'c' and the rest kind 'g'. A group is
 * inserted at the cursor unless it is refused: a coupling to the open slot and a group that does
 * not fit in free memory bring a message, while an invalid letter or parameter brings an empty
 * group and no message.
 */
#include "textmem/code_insertion.h"

#include <gtest/gtest.h>

#include "tests/support/editor_text_fixture.h"

namespace lumivox {
namespace {

using testing::editorText;
using testing::kindsOf;

// 5 March 2004, 09:05:07: every field differs, so a swapped or unpadded field shows.
const WallTime fifthOfMarch{2004, 3, 5, 9, 5, 7, 5};

// By default the open slot is 7 and the free memory is ample, so only the tests that pass other
// values can be refused.
InsertionContext context(int currentSlot = 7, std::int64_t freeBytes = 6861) {
  return {currentSlot, fifthOfMarch, freeBytes};
}

TEST(InsertCode, DateGoesInAtTheCursorAsOneGroup) {
  auto text = editorText(U"ab", "pp");
  const auto result = insertCode(text, 1, {U'D', std::nullopt}, context());
  EXPECT_FALSE(result.refusal.has_value());
  // The nine characters of the date group go in at position 1, so the cursor ends at 1 + 9 = 10,
  // just after the group.
  EXPECT_EQ(result.cursor, 10u);
  EXPECT_EQ(charactersOf(text), U"aD05.03.04b");
  EXPECT_EQ(kindsOf(text), "pcggggggggp");
  // In the slot bytes the code letter becomes a single control byte, and the parameter characters
  // stay as their ASCII bytes.
  EXPECT_EQ(editorToSlot(text), (Bytes{'a', 0x03, 0x30, 0x35, 0x2E, 0x30, 0x33, 0x2E, 0x30, 0x34, 'b'}));
}

TEST(InsertCode, CursorPastTheEndAppends) {
  auto text = editorText(U"ab", "pp");
  // A cursor beyond the end is clamped to the text length, so the group is appended and the cursor
  // ends at 2 + 1 = 3.
  const auto result = insertCode(text, 99, {U'W', std::nullopt}, context());
  EXPECT_EQ(charactersOf(text), U"abW");
  EXPECT_EQ(result.cursor, 3u);
}

TEST(InsertCode, RefusalLeavesTextAndCursorAlone) {
  auto text = editorText(U"ab", "pp");
  // A coupling parameter equal to the current slot, 7 here, is refused.
  const auto result = insertCode(text, 1, {U'X', 7}, context(7));
  EXPECT_EQ(result.refusal, textmem_texts::implausibleSlotReference);
  EXPECT_EQ(result.cursor, 1u);
  EXPECT_EQ(charactersOf(text), U"ab");
}

TEST(InsertCode, CouplingToTheOpenSlotIsRefusedWithTheOperatorErrorBox) {
  const auto group = codeGroup({U'X', 7}, context(7));
  ASSERT_TRUE(group.refusal.has_value());
  EXPECT_EQ(group.refusal->text, "Unplausibler Speicherbezug !");
  EXPECT_EQ(group.refusal->title, " B e d i e n u n g s f e h l e r !");
  EXPECT_EQ(group.refusal->icon, MessageIcon::Critical);
  EXPECT_TRUE(group.refusal->helpButton);
  EXPECT_TRUE(group.characters.empty());
}

struct GroupCase {
  const char* name;
  CodeChoice choice;
  std::u32string characters;  // empty: nothing inserted, no message
};

// Gives each parameterized case its readable name in GoogleTest's output.
void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

class CodeGroups : public ::testing::TestWithParam<GroupCase> {};

TEST_P(CodeGroups, LetterThenGreenParameters) {
  const auto group = codeGroup(GetParam().choice, context(7));
  EXPECT_FALSE(group.refusal.has_value());
  EXPECT_EQ(charactersOf(group.characters), GetParam().characters);
  if (!group.characters.empty()) {
    std::string kinds = "c";
    // A group of n characters must have the kinds "c" followed by n − 1 times "g".
    kinds.append(group.characters.size() - 1, 'g');
    EXPECT_EQ(kindsOf(group.characters), kinds);
  }
}

INSTANTIATE_TEST_SUITE_P(
    InsertCode, CodeGroups,
    ::testing::Values(GroupCase{"Tempo", {U'S', 3}, U"S3"}, GroupCase{"Brightness", {U'U', 5}, U"U5"},
                      GroupCase{"GraphicSeven", {U'G', 7}, U"G07"}, GroupCase{"GraphicLast", {U'G', 31}, U"G31"},
                      GroupCase{"CouplingToAnotherSlot", {U'X', 0}, U"X00"},
                      GroupCase{"CouplingToSlot50", {U'X', 50}, U"X50"},
                      GroupCase{"Date", {U'D', std::nullopt}, U"D05.03.04"},
                      GroupCase{"Time", {U'Z', std::nullopt}, U"Z09:05"},
                      GroupCase{"TimeWithSecondsIsGreenWhenInserted", {U'M', std::nullopt}, U"M09:05:07"},
                      GroupCase{"NoParameter", {U'W', std::nullopt}, U"W"},
                      GroupCase{"EmptyListEntry", {U'S', std::nullopt}, U""},
                      GroupCase{"TempoAboveList", {U'S', 6}, U""}, GroupCase{"BrightnessZero", {U'U', 0}, U""},
                      GroupCase{"GraphicBeyondSet", {U'G', 32}, U""},
                      GroupCase{"CouplingBeyondSlots", {U'X', 51}, U""},
                      GroupCase{"SmallLetter", {U'w', std::nullopt}, U""},
                      GroupCase{"NoLetter", {U'1', std::nullopt}, U""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InsertCode, DateAndTimeArePaddedAndTakeTheYearsLastTwoDigits) {
  const WallTime newYear{2010, 1, 2, 0, 0, 9, 6};
  // The year 2010 keeps its last two digits, "10", and day 2 is padded to "02".
  EXPECT_EQ(charactersOf(codeGroup({U'D', std::nullopt}, {0, newYear, 100}).characters), U"D02.01.10");
  EXPECT_EQ(charactersOf(codeGroup({U'M', std::nullopt}, {0, newYear, 100}).characters), U"M00:00:09");
}

TEST(InsertCode, AGroupThatDoesNotFitIsRefusedAsMemoryFull) {
  // The date group needs 9 bytes, so 8 free bytes refuse it as memory full, while 9 fit exactly: a
  // group is accepted when its size is at most the free bytes.
  const auto tight = codeGroup({U'D', std::nullopt}, context(7, 8));
  EXPECT_TRUE(tight.characters.empty());
  ASSERT_TRUE(tight.refusal.has_value());
  EXPECT_EQ(tight.refusal->text, "Textspeicher voll !");
  EXPECT_EQ(tight.refusal->title, "Hinweis");
  EXPECT_EQ(tight.refusal->icon, MessageIcon::Warning);

  EXPECT_EQ(codeGroup({U'D', std::nullopt}, context(7, 9)).characters.size(), 9u);
}

}  // namespace
}  // namespace lumivox
