/*
 * Checks the sign backup format and the features built on it. encodeSignBackup writes a 40-byte
 * header and then the 7424-byte memory image. The header holds the magic text, the format number,
 * a big-endian CRC-32 of everything from byte 14 on, the image length, the columns, the firmware,
 * the active text memory and the moment text. decodeSignBackup refuses each kind of damage with a
 * critical message and gives no backup. readTextsToOpen, summaryOf and graphicSetFileToOpen are
 * then checked on a backup whose areas hold real texts, graphics and timers.
 */
#include "app/sign_backup.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "app/backup_open.h"
#include "app/backup_summary.h"
#include "common/crc32.h"
#include "common/data_file_names.h"
#include "graphics/graphic_set_file.h"
#include "tests/support/temp_dir.h"
#include "tests/support/virtual_host.h"
#include "textmem/text_area.h"
#include "timers/parameter_block.h"

namespace lumivox {
namespace {

using testing::readBytes;
using testing::TempDir;
using testing::VirtualHost;
using testing::writeBytes;
namespace layout = sign_backup_layout;

// A backup whose every field and every area differs from its neighbours, so a shifted or swapped field shows.
SignBackup sampleBackup() {
  SignBackup backup;
  backup.columns = 95;
  backup.firmwareVersion = 25;
  backup.activeTextMemory = 7;
  backup.takenAt = "2026-12-13 09:41:07";
  // Byte i holds the low byte of i × 7 + 3. Neighbouring bytes therefore differ by 7, and an image
  // shifted by one byte fails the comparison.
  for (std::size_t i = 0; i < MemoryImage::size; ++i) backup.image.bytes()[i] = static_cast<std::uint8_t>(i * 7 + 3);
  return backup;
}

// The bytes of the sample with its checksum recomputed, as a tool that knows the format would write them.
Bytes withChecksum(Bytes file) {
  // The checksum is written high byte first: byte i of the field is crc >> (24 − 8i). This lets a
  // corrupted field pass the checksum and reach the check that belongs to it.
  const std::uint32_t crc = crc32(std::span(file).subspan(layout::checkedFrom));
  for (int i = 0; i < 4; ++i) file[layout::checksumOffset + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
  return file;
}

TEST(Crc32, KnownValues) {
  const std::string check = "123456789";
  // This is the usual check value of the common CRC-32, and empty input gives 0.
  EXPECT_EQ(crc32(std::span(reinterpret_cast<const std::uint8_t*>(check.data()), check.size())), 0xCBF43926u);
  EXPECT_EQ(crc32({}), 0u);
}

TEST(SignBackup, HeaderIsLaidOutAsDocumented) {
  const Bytes file = encodeSignBackup(sampleBackup());
  // 7464 is the 40-byte header plus the 7424-byte image.
  ASSERT_EQ(file.size(), 7464u);
  EXPECT_EQ(std::string(file.begin(), file.begin() + 8), "LVBACKUP");
  // Bytes 8 and 9 hold format number 1, high byte first.
  EXPECT_EQ(file[8], 0);
  EXPECT_EQ(file[9], 1);
  // Image length 7424 = 0x1D00, big-endian.
  EXPECT_EQ((Bytes(file.begin() + 14, file.begin() + 18)), (Bytes{0, 0, 0x1D, 0x00}));
  EXPECT_EQ(file[18], 95);
  EXPECT_EQ(file[19], 25);
  EXPECT_EQ(file[20], 7);
  EXPECT_EQ(std::string(file.begin() + 21, file.begin() + 40), "2026-12-13 09:41:07");
  // The image starts at byte 40. Its first byte is 0 × 7 + 3 = 3, and its last byte lies at 40 +
  // 7423 = 7463.
  EXPECT_EQ(file[40], 3);
  EXPECT_EQ(file[40 + 7423], static_cast<std::uint8_t>(7423 * 7 + 3));
  // The checksum covers byte 14 to the end, so the magic and the format number are outside it.
  const std::uint32_t crc = crc32(std::span(file).subspan(14));
  EXPECT_EQ((Bytes(file.begin() + 10, file.begin() + 14)),
            (Bytes{static_cast<std::uint8_t>(crc >> 24), static_cast<std::uint8_t>(crc >> 16),
                   static_cast<std::uint8_t>(crc >> 8), static_cast<std::uint8_t>(crc)}));
}

TEST(SignBackup, RoundTripThroughAFile) {
  TempDir dir;
  const SignBackup backup = sampleBackup();
  // writeSignBackupFile returns no message when it succeeds.
  ASSERT_FALSE(writeSignBackupFile(dir / "sign.lvb", backup));
  const SignBackupRead read = readSignBackupFile(dir / "sign.lvb");
  // If the file is refused, the failure output shows its message.
  ASSERT_TRUE(read.backup) << read.message->text;
  EXPECT_EQ(*read.backup, backup);
  EXPECT_FALSE(read.message);
}

TEST(SignBackup, MomentIsThePcsLocalTimeWithLeadingZeros) {
  // Each part is zero-padded to two digits (four for the year). The seventh value does not appear
  // in the text.
  EXPECT_EQ(backupMoment({2027, 1, 2, 3, 4, 5, 6}), "2027-01-02 03:04:05");
}

// CorruptCase pairs one kind of damage to a good encoding with the message it must produce.
struct CorruptCase {
  const char* what;
  std::function<Bytes(Bytes)> corrupt;
  std::string expected;  // the message after "Die Sicherung x.lvb" or "Die Datei x.lvb"
};

// PrintTo makes gtest name a failing parameter by its what text instead of by its bytes.
void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.what; }

class RefusedBackup : public ::testing::TestWithParam<CorruptCase> {};

TEST_P(RefusedBackup, WithItsMessageAndNoBackup) {
  const Bytes file = GetParam().corrupt(encodeSignBackup(sampleBackup()));
  const SignBackupRead read = decodeSignBackup(file, "x.lvb");
  EXPECT_FALSE(read.backup);
  ASSERT_TRUE(read.message);
  EXPECT_EQ(read.message->text, GetParam().expected);
  EXPECT_EQ(read.message->icon, MessageIcon::Critical);
}

// flipped changes only the lowest bit at offset and works on a copy, so the caller's bytes stay
// good.
Bytes flipped(Bytes file, std::size_t offset) {
  file[offset] ^= 0x01;
  return file;
}

// The cases show the order of the checks. A wrong or missing magic text means "not a backup". An
// intact magic with the wrong size gives the byte counts. The format number is checked without the
// checksum. The image length and the date are checked only after the checksum passes, so those
// cases recompute it.
INSTANTIATE_TEST_SUITE_P(
    SignBackup, RefusedBackup,
    ::testing::Values(
        CorruptCase{"empty", [](Bytes) { return Bytes{}; }, "Die Datei x.lvb ist keine Sicherung einer Anzeige !"},
        CorruptCase{"a text memory file", [](Bytes) { return Bytes(52, 0x0D); },
                    "Die Datei x.lvb ist keine Sicherung einer Anzeige !"},
        CorruptCase{"magic changed", [](Bytes f) { return flipped(std::move(f), 2); },
                    "Die Datei x.lvb ist keine Sicherung einer Anzeige !"},
        CorruptCase{"header cut", [](Bytes f) { return Bytes(f.begin(), f.begin() + 20); },
                    "Die Sicherung x.lvb ist unvollständig: 20 statt 7464 Bytes !"},
        CorruptCase{"image cut", [](Bytes f) { return Bytes(f.begin(), f.end() - 1); },
                    "Die Sicherung x.lvb ist unvollständig: 7463 statt 7464 Bytes !"},
        CorruptCase{"a byte appended",
                    [](Bytes f) {
                      f.push_back(0);
                      return f;
                    },
                    "Die Sicherung x.lvb ist zu lang: mehr als 7464 Bytes !"},
        CorruptCase{"unknown version",
                    [](Bytes f) {
                      f[9] = 2;
                      return f;
                    },
                    "Die Sicherung x.lvb hat das Format 2, dieses Programm kennt nur das Format 1 !"},
        CorruptCase{"other image length",
                    [](Bytes f) {
                      // Byte 16 is the third byte of the big-endian length, so 0x00001D00 becomes
                      // 0x00001E00 = 7680.
                      f[16] = 0x1E;
                      return withChecksum(std::move(f));
                    },
                    "Die Sicherung x.lvb nennt ein Speicherabbild von 7680 Bytes, die Anzeige hat 7424 !"},
        CorruptCase{"moment no moment",
                    [](Bytes f) {
                      // Offset 4 of the moment text is the separator after the year, so a '/'
                      // breaks the pattern.
                      f[layout::takenAtOffset + 4] = '/';
                      return withChecksum(std::move(f));
                    },
                    "Die Sicherung x.lvb hat kein gültiges Datum !"},
        CorruptCase{"month 13",
                    [](Bytes f) {
                      // Offsets 5 and 6 are the month digits, so the month becomes 13 while the
                      // form stays valid.
                      f[layout::takenAtOffset + 5] = '1';
                      f[layout::takenAtOffset + 6] = '3';
                      return withChecksum(std::move(f));
                    },
                    "Die Sicherung x.lvb hat kein gültiges Datum !"}));

// The checksum names both values, so its message is checked on its own.
TEST(SignBackup, EveryFlippedByteAfterTheVersionIsRefusedByTheChecksum) {
  // The offsets cover the first and last byte of the stored checksum, the columns, the firmware,
  // the text memory, the moment and the first and last image byte. Each one must fail the
  // checksum, not another check.
  const Bytes good = encodeSignBackup(sampleBackup());
  const std::uint32_t crc = crc32(std::span(good).subspan(14));
  for (const std::size_t offset : {std::size_t{10}, std::size_t{13}, std::size_t{18}, std::size_t{19},
                                   std::size_t{20}, std::size_t{30}, std::size_t{40}, std::size_t{7463}}) {
    const SignBackupRead read = decodeSignBackup(flipped(good, offset), "x.lvb");
    EXPECT_FALSE(read.backup) << offset;
    ASSERT_TRUE(read.message) << offset;
    EXPECT_TRUE(read.message->text.starts_with("Die Sicherung x.lvb ist beschädigt: die Prüfsumme stimmt nicht"))
        << offset << ": " << read.message->text;
  }
  // The message gives the stored value as 0x and eight upper-case hex digits, followed by the
  // computed value.
  const SignBackupRead imageFlipped = decodeSignBackup(flipped(good, 5000), "x.lvb");
  char stored[16];
  std::snprintf(stored, sizeof stored, "0x%08X", crc);
  EXPECT_NE(imageFlipped.message->text.find(std::string("gespeichert ") + stored + ", berechnet 0x"),
            std::string::npos)
      << imageFlipped.message->text;
}

TEST(SignBackup, MissingFileIsNotReadable) {
  TempDir dir;
  // A missing file is reported as unreadable, with its full path.
  const SignBackupRead read = readSignBackupFile(dir / "none.lvb");
  ASSERT_TRUE(read.message);
  EXPECT_EQ(read.message->text, "Die Datei " + (dir / "none.lvb").string() + " kann nicht gelesen werden !");
}

TEST(SignBackup, UnwritableFileKeepsNothingHalfWritten) {
  TempDir dir;
  // The parent folders do not exist, and the write must not create them.
  const auto message = writeSignBackupFile(dir / "no" / "such" / "sign.lvb", sampleBackup());
  ASSERT_TRUE(message);
  EXPECT_NE(message->text.find("kann nicht geschrieben werden"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir / "no"));
}

// A backup whose areas hold two texts, three drawn graphic characters and two active timers.
SignBackup backupWithContent() {
  SignBackup backup = sampleBackup();
  // Only slots 0 and 50 hold text, so the summary must count two texts.
  Slots slots{};
  slots[0] = Bytes{'H', 'a', 'l', 'l', 'o'};
  // 0xE4 is the Windows-1252 byte of "ä", which is stored in the display's form and comes back
  // unchanged.
  slots[50] = Bytes{'E', 'n', 'd', 'e', 0xE4};
  const auto area = buildTextArea(slots);
  std::copy(area->begin(), area->end(), backup.image.textArea().begin());
  GraphicSet set;
  // Each of the characters 0, 9 and 31 gets one pixel, at column g % 8 and row 3, so none of the
  // three is blank.
  for (const std::size_t g : {std::size_t{0}, std::size_t{9}, std::size_t{31}}) {
    GraphicCharacter character;
    character.setPixel(static_cast<int>(g % 8), 3, true);
    set.setCharacter(g, character);
  }
  std::copy(set.bytes().begin(), set.bytes().end(), backup.image.graphicArea().begin());
  TimerTable table;
  table.blockOn = true;
  // Rows 2 and 32 are active, so two timers are counted, and blockOn is expected as the summary's
  // last field.
  for (const int r : {2, 32}) {
    table.row(r).active = true;
    table.row(r).hour = "07";
  }
  // The parameter block is built for 95 columns, the same count as sampleBackup.
  const ParameterBlock block = buildParameterBlock(table, 95);
  std::copy(block.begin(), block.end(), backup.image.parameterBlock().begin());
  return backup;
}

TEST(BackupSummary, CountsTextsGraphicsAndTimers) {
  // The expected summary is 2 texts, 3 graphic characters, 2 timers and the block switched on.
  EXPECT_EQ(summaryOf(backupWithContent()), (BackupSummary{2, 3, 2, true}));
  SignBackup empty;
  // A text area of only 0x0D bytes holds no text, so every count is 0 and the flag is false.
  std::fill(empty.image.textArea().begin(), empty.image.textArea().end(), 0x0D);
  EXPECT_EQ(summaryOf(empty), (BackupSummary{0, 0, 0, false}));
}

TEST(BackupOpen, TextsComeFromTheTextAreaAsAFetchReadsThem) {
  TempDir dir;
  // The extension is upper case here, and the file is still read as a backup.
  ASSERT_FALSE(writeSignBackupFile(dir / "sign.LVB", backupWithContent()));
  const TextFileResult read = readTextsToOpen(dir / "sign.LVB");
  ASSERT_TRUE(read.slots);
  EXPECT_EQ((*read.slots)[0], (Bytes{'H', 'a', 'l', 'l', 'o'}));
  // The display byte of "ä" comes back in its Windows-1252 form, as after a fetch.
  EXPECT_EQ((*read.slots)[50], (Bytes{'E', 'n', 'd', 'e', 0xE4}));
  // Slots with no text come back empty.
  EXPECT_TRUE((*read.slots)[1].empty());
}

TEST(BackupOpen, TextMemoryFilesAreStillReadAsBefore) {
  TempDir dir;
  // In a text memory file, 0x0D separates the slots, so 'A' between two of them lands in slot 0.
  writeBytes(dir / "probe.tsp", Bytes{0x0D, 'A', 0x0D});
  const TextFileResult read = readTextsToOpen(dir / "probe.tsp");
  ASSERT_TRUE(read.slots);
  EXPECT_EQ((*read.slots)[0], (Bytes{'A'}));
}

TEST(BackupOpen, ACorruptBackupGivesItsMessageAndNoTexts) {
  TempDir dir;
  // Byte 100 lies in the image, so the checksum refuses the file.
  writeBytes(dir / "bad.lvb", flipped(encodeSignBackup(backupWithContent()), 100));
  const TextFileResult read = readTextsToOpen(dir / "bad.lvb");
  EXPECT_FALSE(read.slots);
  ASSERT_TRUE(read.message);
  EXPECT_NE(read.message->text.find("Prüfsumme stimmt nicht"), std::string::npos);
}

TEST(BackupOpen, GraphicSetGoesIntoGrafikDgrOverTheReference) {
  TempDir dir;
  DataFiles files;
  files.appPath = dir.path();
  // The reference is 364 bytes and the graphic set is 260, so the last 104 bytes must still hold
  // 0x5A.
  Bytes reference(364, 0x5A);
  writeBytes(files.referenceGraphicFile(), reference);
  const SignBackup backup = backupWithContent();
  ASSERT_FALSE(writeSignBackupFile(dir / "sign.lvb", backup));
  VirtualHost host;

  // A backup's set is written to the fetched graphic set file in the app folder, and that path is
  // returned.
  const auto file = graphicSetFileToOpen(host, files, dir / "sign.lvb");
  ASSERT_TRUE(file);
  EXPECT_EQ(*file, dir / file_names::fetchedGraphicSet);
  const Bytes written = readBytes(*file);
  ASSERT_EQ(written.size(), 364u);
  EXPECT_EQ(graphicSetOfFile(written), GraphicSet::fromBytes(backup.image.graphicArea()));
  // The effect star's frames beyond the set come from the reference.
  EXPECT_EQ(Bytes(written.begin() + 260, written.end()), Bytes(104, 0x5A));
  EXPECT_TRUE(host.messages.empty());
}

TEST(BackupOpen, AGraphicSetFileIsItselfAndAMissingOneIsReported) {
  TempDir dir;
  DataFiles files;
  files.appPath = dir.path();
  // An existing .dgr file is returned as it is and is not copied.
  writeBytes(dir / "mein.dgr", Bytes(260, 0xFF));
  VirtualHost host;
  EXPECT_EQ(graphicSetFileToOpen(host, files, dir / "mein.dgr"), dir / "mein.dgr");
  EXPECT_FALSE(graphicSetFileToOpen(host, files, dir / "fehlt.dgr"));
  // The missing file is reported exactly once, and no fetched file is written.
  EXPECT_EQ(host.countMessages("Die Datei " + (dir / "fehlt.dgr").string() + " kann nicht gelesen werden !"), 1u);
  EXPECT_FALSE(std::filesystem::exists(dir / file_names::fetchedGraphicSet));
}

TEST(BackupOpen, ARefusedBackupLeavesGrafikDgrAsItWas) {
  TempDir dir;
  DataFiles files;
  files.appPath = dir.path();
  writeBytes(dir / file_names::fetchedGraphicSet, Bytes{1, 2, 3});
  // A 2-byte file cannot hold the magic text, so it is refused as not a backup.
  writeBytes(dir / "sign.lvb", Bytes{'L', 'V'});
  VirtualHost host;
  EXPECT_FALSE(graphicSetFileToOpen(host, files, dir / "sign.lvb"));
  EXPECT_EQ(host.countMessages("Die Datei " + (dir / "sign.lvb").string() + " ist keine Sicherung einer Anzeige !"),
            1u);
  // The earlier fetched file keeps its bytes.
  EXPECT_EQ(readBytes(dir / file_names::fetchedGraphicSet), (Bytes{1, 2, 3}));
}

}  // namespace
}  // namespace lumivox
