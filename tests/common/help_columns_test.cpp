/*
 * Checks helpEntry, which lays out one option of the help text. The heading is indented by two
 * blanks, and the description starts at helpTextColumn beside the heading when at least two blanks
 * fit before it; otherwise it starts on the next line. Words wrap at helpLineWidth, and widths are
 * counted in UTF-8 characters, which charactersOf counts. linesOf splits an entry at its newlines
 * so each line can be measured on its own. Every expected entry ends with a newline, and every
 * continuation line begins with column.
 */
#include "common/help_columns.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace lumivox {
namespace {

// Continuation lines are indented by exactly helpTextColumn blanks.
const std::string column(helpTextColumn, ' ');

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::size_t charactersOf(const std::string& line) {
  std::size_t characters = 0;
  // A byte counts unless its top two bits are 10, which marks a UTF-8 continuation byte; "ä" is
  // two bytes but counts once.
  for (const char byte : line) characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  return characters;
}

TEST(HelpColumns, TheDescriptionStartsBesideTheHeadingOnlyWhenTwoBlanksFitBeforeItsColumn) {
  struct Case {
    std::string heading;
    std::string entry;
  };
  // "--parity 123456789" is 18 characters and ends at 20 with its indentation, which leaves
  // exactly two blanks before the description; one more digit sends the description to the next
  // line. "--link ÄÖÜäöüßPF" is 16 characters but 23 bytes, and it still gets four blanks.
  const Case cases[] = {
      {"--baud N", "  --baud N            Baudrate\n"},
      {"-h, --help", "  -h, --help          Baudrate\n"},
      {"--parity 123456789", "  --parity 123456789  Baudrate\n"},
      {"--parity 1234567890", "  --parity 1234567890\n" + column + "Baudrate\n"},
      {"--stall-ms N,every=K", "  --stall-ms N,every=K\n" + column + "Baudrate\n"},
      {"--fault NAME[,SCHLÜSSEL=WERT]", "  --fault NAME[,SCHLÜSSEL=WERT]\n" + column + "Baudrate\n"},
      {"--link ÄÖÜäöüßPF", "  --link ÄÖÜäöüßPF    Baudrate\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heading);
    EXPECT_EQ(helpEntry(c.heading, "Baudrate"), c.entry);
  }
}

TEST(HelpColumns, WrapsBetweenWordsAtTheLineWidthCountingCharactersNotBytes) {
  const std::size_t room = helpLineWidth - helpTextColumn;
  // Umlauts take two bytes each: counted as bytes this line would be too wide and wrap early.
  std::string fits(room - 12, 'x');
  fits += " Größenmaß ä";
  ASSERT_EQ(charactersOf(fits), room);
  // "--a" and the blanks up to the text column, then the text.
  const auto afterHeading = [](const std::string& text) {
    std::string line = "  --a";
    // "  --a" is five characters, so it is padded up to helpTextColumn and the text begins right
    // at the column.
    line.append(helpTextColumn - line.size(), ' ');
    return line.append(text);
  };
  EXPECT_EQ(helpEntry("--a", fits), afterHeading(fits) + "\n");

  // One character more makes the last word "äb", which no longer fits. It moves whole to a
  // continuation line, and the line before it keeps no trailing blank.
  const std::string oneTooMany = fits + "b";
  EXPECT_EQ(helpEntry("--a", oneTooMany),
            afterHeading(std::string(room - 12, 'x') + " Größenmaß\n") + column + "äb\n");
}

TEST(HelpColumns, ALongDescriptionKeepsEveryWordInOrderOnLinesNoWiderThanTheWidth) {
  const std::string description =
      "Einen Fehler einbauen; wiederholbar. Namen: silence, wrong-wake, corrupt-echo, missing-block-echo, "
      "short-read, wrong-xor, extra-bytes, flood, late, vanish, corrupt-store. Schlüssel: skip (Gelegenheiten "
      "auslassen), index, count, value, delay-ms";
  const std::vector<std::string> lines = linesOf(helpEntry("--fault NAME[,SCHLÜSSEL=WERT|persistent]...", description));
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], "  --fault NAME[,SCHLÜSSEL=WERT|persistent]...");
  std::string words;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i]);
    EXPECT_LE(charactersOf(lines[i]), helpLineWidth);
    EXPECT_EQ(lines[i].substr(0, helpTextColumn), column);
    EXPECT_NE(lines[i][helpTextColumn], ' ');
    EXPECT_NE(lines[i].back(), ' ');
    // Each line is as full as it can be: the next line's first word would not have fitted.
    if (i + 1 < lines.size()) {
      const std::string next = lines[i + 1].substr(helpTextColumn);
      EXPECT_GT(charactersOf(lines[i]) + 1 + charactersOf(next.substr(0, next.find(' '))), helpLineWidth);
    }
    // Joining the lines with single blanks rebuilds the description only because it has single
    // blanks and wrapping neither drops nor splits a word.
    if (!words.empty()) words += ' ';
    words.append(lines[i], helpTextColumn);
  }
  EXPECT_EQ(words, description);
}

TEST(HelpColumns, AWordWiderThanTheColumnStaysWholeOnALineOfItsOwn) {
  // The address is longer than the whole line width, so it fits nowhere. It stays unbroken, and
  // the words before and after it each take a line of their own.
  const std::string address = "rfc2217://" + std::string(helpLineWidth, 'r') + ":4001";
  EXPECT_EQ(helpEntry("--device PFAD", "etwa " + address + " oder"),
            "  --device PFAD       etwa\n" + column + address + "\n" + column + "oder\n");
}

TEST(HelpColumns, BlanksInTheDescriptionCountOnceAndAnEmptyOneLeavesTheHeadingAlone) {
  // Runs of blanks become one blank, and leading or trailing blanks vanish. A description that is
  // empty or only blanks yields the heading line alone, even when the heading would leave room
  // beside it.
  EXPECT_EQ(helpEntry("--json", "  Ergebnis   als JSON  "), "  --json              Ergebnis als JSON\n");
  EXPECT_EQ(helpEntry("--json", ""), "  --json\n");
  EXPECT_EQ(helpEntry("--stall-ms N,every=K", " "), "  --stall-ms N,every=K\n");
}

}  // namespace
}  // namespace lumivox
