/*
 * Checks the 80-byte settings file that SettingsFile reads and writes. A file shorter than 80
 * bytes is replaced by 80 zero bytes, and a longer one is kept as it is. Numbers are stored as
 * four little-endian bytes, with record n at byte (n − 1) × 4, and texts are padded with zeros.
 * The stored port is parsed from bytes 24..27. A write into a missing folder is reported once
 * through takeWriteFailure, and reported again only if it fails after a later write succeeded.
 */
#include "app/settings_file.h"

#include <gtest/gtest.h>

#include "common/data_file_names.h"
#include "tests/support/temp_dir.h"

namespace lumivox {
namespace {

using testing::readAll;
using testing::TempDir;
using testing::writeAll;

// The cases sit on both sides of the 80-byte boundary: 0 and 79 bytes are replaced by zeros, while
// 80 and 100 bytes are left untouched.
TEST(SettingsFile, ShortFilesAreZeroedAndLongOnesKept) {
  struct Case {
    std::size_t size;
    bool kept;
  } cases[] = {{0, false}, {79, false}, {80, true}, {100, true}};
  for (const auto& c : cases) {
    TempDir dir("ini");
    // The file is filled with 'x' so that a kept file can be told apart from a zeroed one of the
    // same length.
    const std::string original(c.size, 'x');
    writeAll(dir / file_names::settings, original);
    SettingsFile file(dir / file_names::settings);
    ASSERT_TRUE(file.open());
    // The streamed size tells which case failed.
    EXPECT_EQ(readAll(dir / file_names::settings), c.kept ? original : std::string(80, '\0')) << c.size;
  }
}

TEST(SettingsFile, MissingFileIsCreatedWithZeroRecords) {
  TempDir dir("ini");
  SettingsFile file(dir / file_names::settings);
  ASSERT_TRUE(file.open());
  EXPECT_EQ(readAll(dir / file_names::settings), std::string(80, '\0'));
  // A port record of only zero bytes holds no digits, so the stored port falls back to 1.
  EXPECT_EQ(file.storedPort(), 1);
}

TEST(SettingsFile, RecordsAreLittleEndianAndTextsKeepTheRest) {
  TempDir dir("ini");
  SettingsFile file(dir / file_names::settings);
  file.open();
  // A negative number comes back unchanged, so it is stored as a signed 32-bit value. Record 11
  // sits at bytes 40..43, low byte first, so 0x01020304 becomes 04 03 02 01.
  file.writeNumber(14, -2);
  file.writeNumber(11, 0x01020304);
  EXPECT_EQ(file.readNumber(14), -2);
  // The text "12" with length 2 fills the port record at bytes 24..27 and leaves the two bytes
  // after it zero.
  file.writeText(SettingsFile::portRecord, "12", 2);
  file.writeMarker();
  const std::string bytes = readAll(dir / file_names::settings);
  EXPECT_EQ(bytes.substr(40, 4), std::string("\x04\x03\x02\x01", 4));
  EXPECT_EQ(bytes.substr(24, 4), std::string("12\0\0", 4));
  // The marker text is record 10, at bytes 36..39.
  EXPECT_EQ(bytes.substr(36, 4), "sp. ");
  // None of these writes makes the file longer than 80 bytes.
  EXPECT_EQ(bytes.size(), 80u);
}

// No open() is called, so writeNumber must create or extend the file itself. Bytes beyond 80 are
// kept, a short file is padded with zeros up to 80, and a missing file is created.
TEST(SettingsFile, ARecordWriteKeepsTheOtherBytesAndFillsAShortFile) {
  const std::string five("\x05\0\0\0", 4);
  struct Case {
    std::string before;
    std::string after;
  } cases[] = {
      {std::string(80, 'x') + "tail", std::string(52, 'x') + five + std::string(24, 'x') + "tail"},
      {"kurz", "kurz" + std::string(48, '\0') + five + std::string(24, '\0')},
      {"", std::string(52, '\0') + five + std::string(24, '\0')},
  };
  for (const auto& c : cases) {
    TempDir dir("ini");
    // An empty before means there is no file at all.
    if (!c.before.empty()) writeAll(dir / file_names::settings, c.before);
    SettingsFile file(dir / file_names::settings);
    ASSERT_TRUE(file.writeNumber(SettingsFile::firstSliderRecord, 5)) << c.before;
    EXPECT_EQ(readAll(dir / file_names::settings), c.after) << c.before;
    EXPECT_EQ(file.takeWriteFailure(), std::nullopt);
  }
}

// The folder "fehlt" does not exist, so opening and writing fail until the test creates it.
TEST(SettingsFile, AFailingFolderIsReportedOnceUntilAWriteSucceedsAgain) {
  TempDir dir("ini");
  SettingsFile file(dir / "fehlt" / file_names::settings);
  EXPECT_FALSE(file.open());
  EXPECT_FALSE(file.writeNumber(SettingsFile::slotRecord, 3));
  const auto first = file.takeWriteFailure();
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->text, "Die Datei VA2000.ini kann nicht geschrieben werden !");
  EXPECT_EQ(first->title, " F e h l e r !");
  // takeWriteFailure hands out the failure once and then clears it.
  EXPECT_EQ(file.takeWriteFailure(), std::nullopt);
  EXPECT_FALSE(file.writeText(SettingsFile::portRecord, "2", 2));
  EXPECT_EQ(file.takeWriteFailure(), std::nullopt) << "told once, not at every write";
  // A file that cannot be read gives 0 for any record.
  EXPECT_EQ(file.readNumber(SettingsFile::slotRecord), 0);

  std::filesystem::create_directory(dir / "fehlt");
  // This successful write re-arms the report, so the next failure is told again.
  EXPECT_TRUE(file.writeNumber(SettingsFile::slotRecord, 3));
  EXPECT_EQ(file.takeWriteFailure(), std::nullopt);
  std::filesystem::remove_all(dir / "fehlt");
  EXPECT_FALSE(file.writeNumber(SettingsFile::slotRecord, 4));
  // The repeated failure gives the same message as the first one.
  EXPECT_EQ(file.takeWriteFailure(), first) << "failing again after a success is told again";
}

// The record is read as digits from its first byte up to the first non-digit: "16ab" gives 16. A
// result from 1 to 16 is kept. Anything else gives 1, whether it is 0, 17, zero bytes, other bytes
// or a leading space.
TEST(SettingsFile, StoredPortCheck) {
  struct Case {
    std::string record;
    int port;
  } cases[] = {
      {std::string("1 \0\0", 4), 1},   {std::string("3 \0\0", 4), 3},
      {std::string("12\0\0", 4), 12},  {std::string("16ab", 4), 16},
      {std::string("17\0\0", 4), 1},   {std::string("\0\0\0\0", 4), 1},
      {std::string("0 \0\0", 4), 1},   {std::string("\xff\x80zz", 4), 1},
      {std::string(" 5\0\0", 4), 1},   {std::string("9 \0\0", 4), 9},
  };
  for (const auto& c : cases) {
    TempDir dir("ini");
    std::string content(80, '\0');
    // Each record is placed at bytes 24..27 of an otherwise zeroed 80-byte file.
    content.replace(24, 4, c.record);
    writeAll(dir / file_names::settings, content);
    SettingsFile file(dir / file_names::settings);
    file.open();
    EXPECT_EQ(file.storedPort(), c.port) << c.record;
  }
}

}  // namespace
}  // namespace lumivox
