/*
 * Checks the two conversions between a slot's bytes and the editor text, where each character is
 * plain, a code letter or a parameter. editorToSlot turns underlined capitals back into control
 * bytes and German letters into display bytes, and it drops what no byte can hold. It also
 * rewrites the editor it is given. slotToEditor does the reverse and marks the characters after a
 * code as green parameters, up to that code's run length.
 */
#include "textmem/editor_text.h"

#include <gtest/gtest.h>

#include "tests/support/editor_text_fixture.h"
#include "textmem/char_maps.h"

namespace lumivox {
namespace {

using testing::editorText;
using testing::kindsOf;

TEST(EditorToSlot, HalloWithWipeAndBracesRoundTripsToUmlauts) {
  auto editor = editorText(U"HalloW{x}", "pppppcppp");
  // The braces are written as the same bytes that stand for ä and ü, so reading the slot back
  // shows umlauts where the braces were.
  const Bytes slot = editorToSlot(editor);
  EXPECT_EQ(slot, (Bytes{0x48, 0x61, 0x6C, 0x6C, 0x6F, 0x1C, 0x7B, 0x78, 0x7D}));

  const EditorText shown = slotToEditor(slot);
  EXPECT_EQ(charactersOf(shown), U"HalloWäxü");
  EXPECT_EQ(kindsOf(shown), "pppppcppp");
}

TEST(EditorToSlot, OnlyUnderlinedCapitalsBecomeCodes) {
  auto editor = editorText(U"GGgX", "pccp");
  // Only the underlined capital G becomes code byte 0x06; the underlined lower-case g stays the
  // plain byte 'g'.
  EXPECT_EQ(editorToSlot(editor), (Bytes{0x47, 0x06, 0x67, 0x58}));
}

TEST(EditorToSlot, DemotesUnderlinedNonLettersInTheEditorToo) {
  auto editor = editorText(U"aä1$€W", "cccccc");
  EXPECT_EQ(editorToSlot(editor), (Bytes{0x61, 0x7B, 0x31, 0x24, 0x89, 0x1C}));
  // The editor is taken by reference: its characters stay, but every underlined character that
  // isn't a capital is made plain.
  EXPECT_EQ(charactersOf(editor), U"aä1$€W");
  EXPECT_EQ(kindsOf(editor), "pppppc");
}

TEST(EditorToSlot, GermanLettersSectionAndEuroGoToTheirDisplayBytes) {
  auto editor = editorText(U"ÄÖÜäöüß§€‰", "pppppppppp");
  // The euro and per-mille signs both end up as the same byte.
  EXPECT_EQ(editorToSlot(editor), (Bytes{0x5B, 0x5C, 0x5D, 0x7B, 0x7C, 0x7D, 0x7E, 0x7F, 0x89, 0x89}));
}

TEST(EditorToSlot, ParameterCharactersAreOrdinaryCharacters) {
  auto editor = editorText(U"D05.03.04", "cgggggggg");
  EXPECT_EQ(editorToSlot(editor), (Bytes{0x03, 0x30, 0x35, 0x2E, 0x30, 0x33, 0x2E, 0x30, 0x34}));
  EXPECT_EQ(kindsOf(editor), "cgggggggg");
}

TEST(EditorToSlot, RemovesCharactersNoSlotByteCanStandFor) {
  // A tab or line break would read back as a code or split the slot; an arrow has no Windows-1252 code.
  auto editor = editorText(U"a\tb\rc→d\ne", "ppgpppppp");
  EXPECT_EQ(editorToSlot(editor), bytesOf("abcde"));
  // The removal also reaches the editor, which is left with five plain characters.
  EXPECT_EQ(charactersOf(editor), U"abcde");
}

TEST(SlotToEditor, ACodeAtTheStartShowsAsCodeLetterAndConvertsBack) {
  auto editor = slotToEditor(Bytes{0x00, 0x41});
  EXPECT_EQ(charactersOf(editor), U"AA");
  EXPECT_EQ(kindsOf(editor), "cp");
  EXPECT_EQ(editorToSlot(editor), (Bytes{0x00, 0x41}));
}

TEST(SlotToEditor, ACodeAtTheEndShowsAsCodeLetter) {
  const auto editor = slotToEditor(Bytes{0x61, 0x62, 0x1F});
  EXPECT_EQ(charactersOf(editor), U"abZ");
  EXPECT_EQ(kindsOf(editor), "ppc");
}

TEST(SlotToEditor, BothFormsOfAGermanLetterShowTheSameLetter) {
  for (const auto& [windowsForm, displayForm] : {std::pair{0xE4, 0x7B}, std::pair{0xC4, 0x5B},
                                                  std::pair{0xDF, 0x7E}, std::pair{0x80, 0x89}}) {
    const auto fromWindows = slotToEditor(Bytes{static_cast<std::uint8_t>(windowsForm)});
    const auto fromDisplay = slotToEditor(Bytes{static_cast<std::uint8_t>(displayForm)});
    // Each German letter read in Windows form or in display form gives identical editor text,
    // kinds included.
    EXPECT_EQ(fromWindows, fromDisplay) << windowsForm;
  }
  EXPECT_EQ(charactersOf(slotToEditor(Bytes{0xE4})), U"ä");
  EXPECT_EQ(charactersOf(slotToEditor(Bytes{0x7B})), U"ä");
}

TEST(SlotToEditor, ShowsWindows1252CharactersNotLatin1) {
  // Bytes such as 0x80 and 0x93 show as Windows-1252 signs; in Latin-1 they would be control
  // characters.
  EXPECT_EQ(charactersOf(slotToEditor(Bytes{0x80, 0x8A, 0x93, 0x41})), U"€Š“A");
}

struct RunCase {
  const char* name;
  Bytes slot;
  std::u32string characters;
  std::string kinds;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class ParameterRuns : public ::testing::TestWithParam<RunCase> {};

TEST_P(ParameterRuns, FollowTheCodeLetter) {
  const auto editor = slotToEditor(GetParam().slot);
  EXPECT_EQ(charactersOf(editor), GetParam().characters);
  EXPECT_EQ(kindsOf(editor), GetParam().kinds);
}

// A code colours up to its run length of following characters green: date D eight, time Z five, S
// and U one, G and X two. The run stops early at the end of the slot or at the next code, which
// starts its own group. An umlaut counts as one character, so "Zäx" gives "cgg".
INSTANTIATE_TEST_SUITE_P(
    SlotToEditor, ParameterRuns,
    ::testing::Values(RunCase{"Date", Bytes{0x03, '0', '5', '.', '0', '3', '.', '0', '4', 'x'}, U"D05.03.04x",
                              "cggggggggp"},
                      RunCase{"Time", Bytes{0x1F, '1', '2', ':', '3', '0', 'x'}, U"Z12:30x", "cgggggp"},
                      RunCase{"TimeWithSecondsStaysPlain", Bytes{0x12, '1', '2', ':', '3', '0', ':', '0', '1'},
                              U"M12:30:01", "cpppppppp"},
                      RunCase{"Tempo", Bytes{0x18, '3', '4'}, U"S34", "cgp"},
                      RunCase{"Brightness", Bytes{0x1A, '5', '5'}, U"U55", "cgp"},
                      RunCase{"Graphic", Bytes{0x06, '0', '7', '8'}, U"G078", "cggp"},
                      RunCase{"Coupling", Bytes{0x1D, '0', '0', '0'}, U"X000", "cggp"},
                      RunCase{"NoParameter", Bytes{0x1C, '1'}, U"W1", "cp"},
                      RunCase{"RunCutByTheEnd", Bytes{0x06, '3'}, U"G3", "cg"},
                      RunCase{"CodeInsideARunStartsItsOwnGroup", Bytes{0x03, '0', 0x1C, '1'}, U"D0W1", "cgcp"},
                      RunCase{"UmlautInARun", Bytes{0x1F, 0x7B, 'x'}, U"Zäx", "cgg"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SlotToEditor, CodesWithoutALetterDisappear) {
  // The bytes 10 to 15 have no code letter and are dropped.
  const auto editor = slotToEditor(Bytes{'a', 10, 11, 12, 13, 14, 15, 'b', 0x1C});
  EXPECT_EQ(charactersOf(editor), U"abW");
  EXPECT_EQ(kindsOf(editor), "ppc");
}

TEST(SlotToEditor, EveryByteFromSpaceUpShowsAsOnePlainCharacterThatConvertsBack) {
  Bytes slot;
  for (int byte = 0x20; byte < 0x100; ++byte) slot.push_back(static_cast<std::uint8_t>(byte));
  auto editor = slotToEditor(slot);
  ASSERT_EQ(editor.size(), slot.size());
  EXPECT_EQ(kindsOf(editor), std::string(slot.size(), 'p'));
  const Bytes back = editorToSlot(editor);
  ASSERT_EQ(back.size(), slot.size());
  for (std::size_t i = 0; i < slot.size(); ++i) {
    // Characters go back in display form, so a German letter read in Windows form returns as its
    // display byte.
    EXPECT_EQ(back[i], DisplayCharMap::toDisplayForm(slot[i])) << i;
  }
}

TEST(CharFormat, KindsAndFormatsMapBothWays) {
  EXPECT_EQ(formatOf(CharKind::CodeLetter), (CharFormat{true, true, 0xFF0000}));
  EXPECT_EQ(formatOf(CharKind::Parameter), (CharFormat{true, false, 0x008000}));
  EXPECT_EQ(formatOf(CharKind::Plain), (CharFormat{false, false, 0x000000}));
  for (const auto kind : {CharKind::Plain, CharKind::CodeLetter, CharKind::Parameter}) {
    const auto format = formatOf(kind);
    EXPECT_EQ(kindOfFormat(format.underlined, format.bold), kind);
  }
  // Any underlined character reads as a code letter whatever its boldness; parameters are bold
  // without underline.
  EXPECT_EQ(kindOfFormat(true, false), CharKind::CodeLetter);  // underlining alone decides
}

}  // namespace
}  // namespace lumivox
