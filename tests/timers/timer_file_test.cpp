/*
 * Checks the text format of timer table files and how they are saved and opened. A file is a
 * "Timerfeld" magic line, a switch line, then one line per row
 * ("state;weekday;month;day;hour;minute;text memory"), each ended by CR LF, with Windows-1252
 * text. The AL mark is never written, and opening keeps the mark already in the table. A refused
 * file returns a critical message and leaves the table unchanged, while an accepted file updates
 * only what it contains.
 */
#include "timers/timer_file.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/support/temp_dir.h"

namespace lumivox {
namespace {

using testing::readAll;
using testing::TempDir;
using testing::writeAll;

TimerTable sampleTable() {
  TimerTable table;
  table.blockOn = true;
  table.row(1) = {true, "tägl.", "xx", "xx", "06", "00", "01"};
  table.row(5) = {true, "Mo.-Fr.", "xx", "xx", "07", "30", "12"};
  table.row(9) = {false, "Sa./So.", "12", "24", "18", "x5", "61"};
  table.row(32) = {true, "So.", "02", "29", "xx", "4x", "62"};
  table.alRow = 9;
  return table;
}

// The file name is used only in messages, to name the file.
std::optional<Message> parse(const std::string& file, TimerTable& table) {
  return parseTimerTableFile(bytesOf(file), "tabelle.tim", table);
}

std::string textOf(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// A file with the given lines, each ended by CR LF.
std::string fileOf(std::initializer_list<std::string> lines) {
  std::string file;
  for (const auto& line : lines) file += line + "\r\n";
  return file;
}

TEST(TimerTableFile, ExactBytes) {
  const std::string file = textOf(timerTableFileBytes(sampleTable()));
  // The switch line carries a leading space, and "tägl." is written with its Windows-1252 byte.
  // All 32 rows follow, with unset rows as passive "tägl." and zeros.
  std::string expected = "Timerfeld\r\n 1\r\n1;t\xE4gl.;xx;xx;06;00;01\r\n";
  for (int r = 2; r <= 4; ++r) expected += "0;t\xE4gl.;00;00;00;00;00\r\n";
  expected += "1;Mo.-Fr.;xx;xx;07;30;12\r\n";
  for (int r = 6; r <= 8; ++r) expected += "0;t\xE4gl.;00;00;00;00;00\r\n";
  expected += "0;Sa./So.;12;24;18;x5;61\r\n";
  for (int r = 10; r <= 31; ++r) expected += "0;t\xE4gl.;00;00;00;00;00\r\n";
  expected += "1;So.;02;29;xx;4x;62\r\n";
  EXPECT_EQ(file, expected);
}

TEST(TimerTableFile, SwitchOffIsZero) {
  // The first 15 bytes are the magic line and the switch line " 0", each with its CR LF.
  EXPECT_EQ(textOf(timerTableFileBytes(TimerTable{})).substr(0, 15), "Timerfeld\r\n 0\r\n");
}

TEST(TimerTableFile, SaveAndOpenKeepEverythingButTheAlMark) {
  TempDir dir("timers");
  const auto path = dir / "tabelle.tim";
  ASSERT_FALSE(saveTimerTableFile(path, sampleTable()).has_value());
  TimerTable table;
  ASSERT_FALSE(openTimerTableFile(path, table).has_value());
  TimerTable expected = sampleTable();
  // The AL mark is not saved, so the row read back has no mark.
  expected.alRow.reset();
  EXPECT_EQ(table, expected);
}

TEST(TimerTableFile, OpeningKeepsTheWindowsAlMark) {
  TimerTable table;
  table.alRow = 20;
  // Opening keeps the AL mark already held in memory rather than clearing it.
  ASSERT_FALSE(parse(textOf(timerTableFileBytes(sampleTable())), table).has_value());
  EXPECT_EQ(table.alRow, 20);
}

TEST(TimerTableFile, SavingReplacesALongerFile) {
  TempDir dir("timers");
  const auto path = dir / "tabelle.tim";
  // A longer old file must be cut down to the new content, not just overwritten at its start.
  writeAll(path, std::string(5000, 'z'));
  ASSERT_FALSE(saveTimerTableFile(path, TimerTable{}).has_value());
  EXPECT_EQ(readAll(path), textOf(timerTableFileBytes(TimerTable{})));
}

TEST(TimerTableFile, FileThatIsNoTimerTableChangesNothing) {
  // The magic line must match exactly: case, surrounding spaces, a UTF-8 byte order mark or
  // another magic all cause a refusal, and so does an empty file.
  const std::string files[] = {"",
                               "\r\n",
                               "timerfeld\r\n 1\r\n",
                               " Timerfeld\r\n",
                               "Timerfeld \r\n",
                               "\xEF\xBB\xBFTimerfeld\r\n",
                               "VA2000\r\n 1\r\n1;Mo.;01;01;00;00;00\r\n"};
  for (const auto& file : files) {
    SCOPED_TRACE(file);
    TimerTable table = sampleTable();
    const auto message = parse(file, table);
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->text, "Die Datei tabelle.tim ist keine Timertabelle ");
    EXPECT_EQ(message->title, "Fehler");
    EXPECT_EQ(message->icon, MessageIcon::Critical);
    EXPECT_EQ(table, sampleTable());
  }
}

TEST(TimerTableFile, MessageNamesTheFileAsOpened) {
  TempDir dir("timers");
  const auto path = dir / "Texte März.tsp";
  // The message names the path as it was passed in, non-ASCII characters included.
  writeAll(path, "\r\r\r");
  TimerTable table;
  const auto message = openTimerTableFile(path, table);
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(message->text, "Die Datei " + path.string() + " ist keine Timertabelle ");
}

TEST(TimerTableFile, SwitchLineTakesItsNumericValue) {
  // The switch is on whenever the line's numeric value is not zero: " 2" is on, while "" and "abc"
  // read as 0 and so off.
  const std::pair<std::string, bool> cases[] = {{" 1", true},   {" 1 ", true}, {"1", true},    {" 0", false},
                                                {" 0 ", false}, {"", false},   {"abc", false}, {" 2", true}};
  for (const auto& [line, on] : cases) {
    SCOPED_TRACE(line);
    TimerTable table;
    table.blockOn = !on;
    ASSERT_FALSE(parse(fileOf({"Timerfeld", line}), table).has_value());
    EXPECT_EQ(table.blockOn, on);
  }
}

TEST(TimerTableFile, ShortFileLeavesTheRestAsItWas) {
  TimerTable table = sampleTable();
  // Rows the file does not reach keep their old values, while the switch and row 1 are taken from
  // the file.
  ASSERT_FALSE(parse(fileOf({"Timerfeld", " 0", "0;Di.;03;04;05;06;07"}), table).has_value());
  TimerTable expected = sampleTable();
  expected.blockOn = false;
  expected.row(1) = {false, "Di.", "03", "04", "05", "06", "07"};
  EXPECT_EQ(table, expected);

  TimerTable onlyMagic = sampleTable();
  // A file holding only the magic word, with no line end, changes nothing, not even the switch.
  ASSERT_FALSE(parse("Timerfeld", onlyMagic).has_value());
  EXPECT_EQ(onlyMagic, sampleTable());
}

TEST(TimerTableFile, ShortLineSetsOnlyTheItemsItHas) {
  TimerTable table = sampleTable();
  // Empty lines leave rows 2 to 4 as they were. Row 5's short line sets state, weekday and month,
  // and keeps the other four fields.
  ASSERT_FALSE(parse(fileOf({"Timerfeld", " 1", "", "", "", "", "1;Fr.;05"}), table).has_value());
  EXPECT_EQ(table.row(1), sampleTable().row(1)) << "an empty line changes nothing";
  EXPECT_EQ(table.row(5), (TimerEntry{true, "Fr.", "05", "xx", "07", "30", "12"}));
}

TEST(TimerTableFile, StateIsSetAfterTheFields) {
  TimerTable table;
  // Each line's own state item decides its row, so two rows with identical fields end up active
  // and passive.
  ASSERT_FALSE(parse(fileOf({"Timerfeld", " 1", "1;Mo.;01;02;03;04;05", "0;Mo.;01;02;03;04;05"}), table));
  EXPECT_TRUE(table.row(1).active);
  EXPECT_FALSE(table.row(2).active);
}

TEST(TimerTableFile, WeekdayThatIsNoChoiceLoadsEmptyAndPassive) {
  // A weekday must match a choice exactly. Otherwise it loads empty and the row is forced passive,
  // even with state 1.
  for (const std::string weekday : {"Montag", "", "mo.", "t\xC3\xA4gl", "Mo. "}) {
    SCOPED_TRACE(weekday);
    TimerTable table;
    ASSERT_FALSE(parse(fileOf({"Timerfeld", " 1", "1;" + weekday + ";01;02;03;04;05"}), table));
    EXPECT_EQ(table.row(1), (TimerEntry{false, "", "01", "02", "03", "04", "05"}));
  }
}

TEST(TimerTableFile, DailyIsReadInEitherEncoding) {
  // "tägl." is accepted either as its Windows-1252 byte or as UTF-8.
  for (const std::string weekday : {"t\xE4gl.", "t\xC3\xA4gl."}) {
    TimerTable table;
    table.row(1).weekday = "Mo.";
    ASSERT_FALSE(parse(fileOf({"Timerfeld", " 1", "1;" + weekday + ";01;02;03;04;05"}), table));
    EXPECT_EQ(table.row(1).weekday, "tägl.");
    EXPECT_TRUE(table.row(1).active);
  }
}

TEST(TimerTableFile, FieldsAreTakenAsTheyStand) {
  TimerTable table;
  // Fields are not range-checked, items past the seventh are ignored, and a Windows-1252 byte is
  // turned into UTF-8.
  ASSERT_FALSE(parse(fileOf({"Timerfeld", " 1", "1;Mo.;13;2;abc;\xB5;999;extra;items"}), table));
  EXPECT_EQ(table.row(1), (TimerEntry{true, "Mo.", "13", "2", "abc", "µ", "999"}));
}

TEST(TimerTableFile, BareLineEndsAndLinesBeyondTheRows) {
  // Bare LF and bare CR both end a line, and lines past row 32 are ignored. Row 1 gets "10" (1 %
  // 10 = 1), and row 32 gets "20" (32 % 10 = 2).
  std::string file = "Timerfeld\n 1\r";
  for (int r = 1; r <= 40; ++r) file += "1;Do.;01;01;01;01;" + std::to_string(r % 10) + "0\n";
  TimerTable table;
  ASSERT_FALSE(parse(file, table).has_value());
  EXPECT_TRUE(table.blockOn);
  EXPECT_EQ(table.row(1).textMemory, "10");
  EXPECT_EQ(table.row(32).textMemory, "20");
  EXPECT_TRUE(table.row(32).active);
}

TEST(TimerTableFile, ArbitraryBytesNeverFaultAndRefusalChangesNothing) {
  // A fixed seed keeps the run repeatable. Half the inputs start with the magic line, and two in
  // three are built from format characters rather than random bytes.
  std::mt19937 random(2024);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> length(0, 600);
  const std::string alphabet = "Timerfeld01;x\r\n\xE4 ";
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  for (int round = 0; round < 2000; ++round) {
    std::string file = round % 2 ? "Timerfeld\r\n" : "";
    const int n = length(random);
    for (int i = 0; i < n; ++i) file += round % 3 ? alphabet[pick(random)] : static_cast<char>(byte(random));
    TimerTable table = sampleTable();
    const auto message = parse(file, table);
    // A refusal must leave the table untouched, and any accepted file must begin with the magic
    // word.
    if (message) {
      EXPECT_EQ(table, sampleTable());
    } else {
      EXPECT_EQ(file.rfind("Timerfeld", 0), 0u);
    }
  }
}

TEST(TimerTableFile, MissingFileIsReportedAndChangesNothing) {
  TempDir dir("timers");
  TimerTable table = sampleTable();
  const auto message = openTimerTableFile(dir / "fehlt.tim", table);
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(message->text, "Die Datei kann nicht gelesen werden !");
  EXPECT_EQ(table, sampleTable());
}

TEST(TimerTableFile, OversizedFileIsNoTimerTable) {
  TempDir dir("timers");
  const auto path = dir / "riesig.tim";
  // The header plus maxTimerFileBytes more bytes goes over the limit, and the file is refused as
  // not being a timer table.
  writeAll(path, "Timerfeld\r\n 1\r\n" + std::string(maxTimerFileBytes, ';'));
  TimerTable table = sampleTable();
  const auto message = openTimerTableFile(path, table);
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(message->text, "Die Datei " + path.string() + " ist keine Timertabelle ");
  EXPECT_EQ(table, sampleTable());
}

TEST(TimerTableFile, UnwritableFileIsReported) {
  TempDir dir("timers");
  // The parent directory does not exist, so the write fails and is reported.
  const auto message = saveTimerTableFile(dir / "fehlt" / "tabelle.tim", sampleTable());
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(message->text, "Die Datei kann nicht geschrieben werden !");
}

}  // namespace
}  // namespace lumivox
