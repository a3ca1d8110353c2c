/*
 * Checks the editor session, which holds the slot memory, the number of the shown slot, the editor
 * text rt1 and the cursor. Switching and saving first write the editor back into the current slot.
 * Showing a slot turns its bytes into editor text with code letters and green parameter runs.
 */
#include "textmem/editor_session.h"

#include <gtest/gtest.h>

#include "common/data_file_names.h"
#include "tests/support/editor_text_fixture.h"
#include "textmem/text_files.h"

namespace lumivox {
namespace {

using testing::editorText;
using testing::kindsOf;
using testing::readBytes;
using testing::TempDir;

// Only fills the slot; currentSlot keeps its default of 0, so the editor belongs to slot 0.
EditorSession sessionWith(int slot, Bytes content) {
  EditorSession session;
  session.memory.setSlot(slot, std::move(content));
  return session;
}

TEST(SwitchSlot, SavesTheEditorIntoTheOldSlotAndShowsTheNewOne) {
  auto session = sessionWith(3, Bytes{0x1C, 'x'});
  session.rt1 = editorText(U"Hiä", "ppp");
  session.cursor = 2;
  ASSERT_TRUE(switchSlot(session, 3));
  // The editor went into old slot 0 with ä as its display byte, and slot 3's byte 0x1C shows as
  // the code letter W.
  EXPECT_EQ(session.memory.slot(0), (Bytes{'H', 'i', 0x7B}));
  EXPECT_EQ(session.currentSlot, 3);
  EXPECT_EQ(session.rt1, editorText(U"Wx", "cp"));
  EXPECT_EQ(session.cursor, 0u);
}

TEST(SwitchSlot, NumbersOutsideTheMemoryChangeNothing) {
  EditorSession session;
  session.rt1 = editorText(U"a", "p");
  EXPECT_FALSE(switchSlot(session, 51));
  EXPECT_FALSE(switchSlot(session, -1));
  EXPECT_EQ(session.currentSlot, 0);
  EXPECT_TRUE(session.memory.slot(0).empty());
  EXPECT_EQ(session.rt1, editorText(U"a", "p"));
}

TEST(RetRt1, DemotesInTheEditorAndDropsLetterlessCodes) {
  auto session = sessionWith(0, Bytes{'a', 0x0B, 'b'});
  showSlot(session, 0);
  session.rt1.push_back({U'1', CharKind::CodeLetter});
  ret_rt1(session);
  // Byte 0x0B has no letter and vanished when shown; the underlined digit is written as a plain
  // '1' and demoted in the editor.
  EXPECT_EQ(session.memory.slot(0), bytesOf("ab1"));
  EXPECT_EQ(kindsOf(session.rt1), "ppp");
}

TEST(Figures, FollowTheEditorLength) {
  auto session = sessionWith(9, Bytes(100, 'a'));
  session.rt1 = editorText(U"0123456789", "pppppppppp");
  EXPECT_EQ(lengthFigure(session), 10);
  // Free space is 6912, less one separator for each of 51 slots, less every other slot's bytes,
  // less the editor: 6912 - 51 - 100 - 10 = 6751. Once slot 9 is current, its stored 100 bytes no
  // longer count, because the editor stands in for them.
  EXPECT_EQ(freeFigure(session, session.rt1.size()), 6912 - 51 - 100 - 10);
  session.currentSlot = 9;
  EXPECT_EQ(freeFigure(session, session.rt1.size()), 6912 - 51 - 10);
}

TEST(ReplaceAllSlots, ShowsSlot0) {
  auto session = sessionWith(5, bytesOf("old"));
  session.currentSlot = 5;
  Slots slots;
  slots[0] = Bytes{0x18, '2'};
  replaceAllSlots(session, slots);
  EXPECT_EQ(session.currentSlot, 0);
  EXPECT_EQ(session.rt1, editorText(U"S2", "cg"));
  EXPECT_TRUE(session.memory.slot(5).empty());
}

TEST(NeuRt2, ShowsAByteStringLikeASlot) {
  EXPECT_EQ(neu_rt2(Bytes{0x06, '0', '7', 0x7B}), editorText(U"G07ä", "cggp"));
}

TEST(EditorSessionFiles, ClosingAndOpeningKeepsTheTexts) {
  TempDir dir;
  auto session = sessionWith(12, bytesOf("zwoelf"));
  session.currentSlot = 2;
  session.rt1 = editorText(U"XäW", "ppc");
  ASSERT_FALSE(textspeicher_retten(session, dir.path()).has_value());
  EXPECT_EQ(readBytes(dir.path() / file_names::editorSlots), teRetBytes(session.memory.slots()));
  // Saving first wrote the editor into current slot 2. Reopening reads ä back in its Windows form
  // 0xE4, yet shows the same editor text.
  EXPECT_EQ(session.memory.slot(2), (Bytes{'X', 0x7B, 0x1C}));

  const auto reopened = openEditorSession(dir.path(), 2);
  EXPECT_EQ(reopened.currentSlot, 2);
  EXPECT_EQ(reopened.rt1, editorText(U"XäW", "ppc"));
  EXPECT_EQ(reopened.memory.slot(2), (Bytes{'X', 0xE4, 0x1C}));
  EXPECT_EQ(reopened.memory.slot(12), bytesOf("zwoelf"));
}

TEST(EditorSessionFiles, AStoredSlotOutsideTheMemoryOpensSlot0) {
  TempDir dir;
  Slots slots;
  slots[0] = bytesOf("null");
  ASSERT_FALSE(writeTeRet(dir.path(), slots).has_value());
  for (const std::int32_t stored : {51, -1, 0x7FFFFFFF}) {
    const auto session = openEditorSession(dir.path(), stored);
    EXPECT_EQ(session.currentSlot, 0) << stored;
    EXPECT_EQ(charactersOf(session.rt1), U"null");
  }
}

TEST(EditorSessionFiles, AFailedSaveIsReported) {
  TempDir dir;
  EditorSession session;
  EXPECT_EQ(textspeicher_retten(session, dir.path() / "missing"), textmem_texts::fileNotWritten);
}

}  // namespace
}  // namespace lumivox
