/*
 * Tests the readable notation for slot bytes. Printable bytes are written as text, control codes 0
 * to 9 and 16 to 31 as braced letters, the display's own letter bytes as braced German letters,
 * and other bytes as {xHH}. slotNotation writes this form and parseSlotNotation reads it back. The
 * parse returns either the bytes with the place each byte came from, or an error with a place and
 * a message. textMemoryOverflow checks a parse against the memory's free space.
 */
#include "textmem/text_notation.h"

#include <gtest/gtest.h>

namespace lumivox {
namespace {

Bytes bytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

TEST(TextNotation, WritesAndReadsEveryKindOfByte) {
  struct Row {
    Bytes bytes;
    std::string notation;
  };
  // Each row is checked both ways: the bytes must give the notation, and the notation must parse
  // back to the same bytes.
  const Row rows[] = {
      {{}, ""},
      {bytesOf("Hallo 12:30!"), "Hallo 12:30!"},
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, "{A}{B}{C}{D}{E}{F}{G}{H}{I}{J}"},
      {{16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31},
       "{K}{L}{M}{N}{O}{P}{Q}{R}{S}{T}{U}{V}{W}{X}{Y}{Z}"},
      // A graphic character and codes with their parameters as plain text.
      {{6, '0', '5', 24, '3', 29, '1', '2', 31, '0', '8', ':', '1', '5'}, "{G}05{S}3{X}12{Z}08:15"},
      // The nine letters in the editor's Windows-1252 form and in the display's own.
      {{0xC4, 0xD6, 0xDC, 0xE4, 0xF6, 0xFC, 0xDF, 0xA7, 0x80}, "ÄÖÜäöüß§€"},
      {{0x5B, 0x5C, 0x5D, 0x7B, 0x7C, 0x7D, 0x7E, 0x7F, 0x89}, "{Ä}{Ö}{Ü}{ä}{ö}{ü}{ß}{§}{€}"},
      // Bytes without a character of their own.
      {{10, 11, 12, 14, 15, 0x81, 0x8D, 0x8F, 0x90, 0x9D, 0xA0, 0xAD},
       "{x0A}{x0B}{x0C}{x0E}{x0F}{x81}{x8D}{x8F}{x90}{x9D}{xA0}{xAD}"},
      {{0xE9, 0xB0, 0x84, 0xFF}, "é°„ÿ"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.notation);
    EXPECT_EQ(slotNotation(row.bytes), row.notation);
    const NotationParse parse = parseSlotNotation(row.notation);
    ASSERT_TRUE(parse.bytes) << parse.error->message;
    EXPECT_EQ(*parse.bytes, row.bytes);
  }
}

TEST(TextNotation, EveryByteButTheSeparatorRoundTrips) {
  Bytes all;
  for (int byte = 0; byte < 256; ++byte) {
    // 0x0D is the one byte left out, because it separates the texts and the parser refuses {x0D}.
    if (byte != 0x0D) all.push_back(static_cast<std::uint8_t>(byte));
  }
  const NotationParse parse = parseSlotNotation(slotNotation(all));
  ASSERT_TRUE(parse.bytes) << parse.error->message;
  EXPECT_EQ(*parse.bytes, all);
}

TEST(TextNotation, AcceptsLowerCaseHexAndNamesEachByteSource) {
  const NotationParse parse = parseSlotNotation("a{x0a}{B}b");
  ASSERT_TRUE(parse.bytes);
  EXPECT_EQ(*parse.bytes, (Bytes{'a', 10, 1, 'b'}));
  // Places start at 1 and a braced code counts as a single place, so "{x0a}" is place 2 and "{B}"
  // is place 3.
  EXPECT_EQ(parse.positions, (std::vector<std::size_t>{1, 2, 3, 4}));
}

TEST(TextNotation, RefusesWithThePositionOfTheFault) {
  struct Row {
    std::string text;
    std::size_t position;
    std::string message;
  };
  // Errors point at the offending character or braced code, counted the same way: in "ab{Ä" the
  // unclosed brace is place 3.
  const Row rows[] = {
      {"ab{Ä", 3, "„{“ ohne „}“ an Stelle 3"},
      {"x{a}", 2, "Unbekannter Code {a} an Stelle 2"},
      {"{AB}", 1, "Unbekannter Code {AB} an Stelle 1"},
      {"{}", 1, "Unbekannter Code {} an Stelle 1"},
      {"{x1}", 1, "Unbekannter Code {x1} an Stelle 1"},
      {"{xZZ}", 1, "Unbekannter Code {xZZ} an Stelle 1"},
      {"{e}", 1, "Unbekannter Code {e} an Stelle 1"},
      {"ok{x0D}", 3, "{x0D} an Stelle 3 trennt die Texte und steht in keinem"},
      {"ä~", 2, "Für „~“ an Stelle 2 hat die Anzeige kein Zeichen"},
      {"[", 1, "Für „[“ an Stelle 1 hat die Anzeige kein Zeichen"},
      {"a}", 2, "Für „}“ an Stelle 2 hat die Anzeige kein Zeichen"},
      {"Ω", 1, "Für „Ω“ an Stelle 1 hat die Anzeige kein Zeichen"},
      {"‰", 1, "Für „‰“ an Stelle 1 hat die Anzeige kein Zeichen"},
      {"a\tb", 2, "Für U+0009 an Stelle 2 hat die Anzeige kein Zeichen"},
      {"eins\nzwei", 5, "Zeilenumbruch an Stelle 5: ein Text ist eine Zeile"},
      {"eins\r", 5, "Zeilenumbruch an Stelle 5: ein Text ist eine Zeile"},
      {"ab\xC3", 3, "Kein UTF-8-Zeichen an Stelle 3"},
      {"\xFF", 1, "Kein UTF-8-Zeichen an Stelle 1"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    const NotationParse parse = parseSlotNotation(row.text);
    EXPECT_FALSE(parse.bytes);
    ASSERT_TRUE(parse.error);
    EXPECT_EQ(parse.error->position, row.position);
    EXPECT_EQ(parse.error->message, row.message);
  }
}

TEST(TextNotation, NamesTheFirstCharacterBeyondTheTextMemory) {
  Slots slots;
  // 51 separators plus 6,800 bytes leave room for 61 bytes in slot 3.
  slots[0] = Bytes(6800, 'a');
  slots[3] = Bytes(500, 'b');  // replaced, so it does not count
  std::string text = "{B}" + std::string(60, 'c');
  EXPECT_FALSE(textMemoryOverflow(slots, 3, parseSlotNotation(text)));
  text += "d";
  // Slot 3 has 61 bytes of room, and "{B}" plus 61 characters makes 62 bytes. The 62nd byte is
  // reported at place 62, because "{B}" counts as one place.
  const auto overflow = textMemoryOverflow(slots, 3, parseSlotNotation(text));
  ASSERT_TRUE(overflow);
  EXPECT_EQ(overflow->position, 62u);
  EXPECT_EQ(overflow->message, "Der Text passt nicht mehr in den Textspeicher (6912 Zeichen), ab Stelle 62");
}

}  // namespace
}  // namespace lumivox
