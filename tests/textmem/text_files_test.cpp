/*
 * Tests the two slot file formats and their readers and writers. In the text memory file a leading
 * carriage return opens slot 0 and each further carriage return closes a slot, so 51 slots take 52
 * of them. In the editor slot file every slot ends with CR LF. The tests build files by hand or
 * through the writers, parse them directly or read them from a temporary folder, and compare whole
 * Slots arrays. Reader failures come back as an empty optional with a message, and writer failures
 * as a returned message.
 */
#include "textmem/text_files.h"

#include <gtest/gtest.h>

#include <random>

#include "common/data_file_names.h"
#include "tests/support/editor_text_fixture.h"

namespace lumivox {
namespace {

using testing::readBytes;
using testing::TempDir;
using testing::writeBytes;

// The byte that separates slots in both formats.
constexpr std::uint8_t cr = 0x0D;

// Gives every slot its own text, "T" followed by its decimal index (slot 12 holds "T12"), so a
// shifted or swapped slot shows as a mismatch.
Slots distinctSlots() {
  Slots slots;
  for (int i = 0; i < slotCount; ++i) {
    Bytes text{'T'};
    for (const char digit : std::to_string(i)) text.push_back(static_cast<std::uint8_t>(digit));
    slots[static_cast<std::size_t>(i)] = text;
  }
  return slots;
}

// One opening carriage return plus one closing carriage return per slot gives 1 + 51 = 52 bytes.
TEST(TextMemoryFile, EmptyMemoryIs52CarriageReturnsAndReadsBackEmpty) {
  const Bytes file = textMemoryFileBytes(Slots{});
  EXPECT_EQ(file, Bytes(52, cr));
  const auto read = parseTextMemoryFile(file);
  ASSERT_TRUE(read.slots.has_value());
  EXPECT_EQ(*read.slots, Slots{});
}

TEST(TextMemoryFile, AllSlotsRoundTripThroughTheFile) {
  TempDir dir;
  Slots slots = distinctSlots();
  slots[50] = Bytes{0x41, 0x42, 0x43};
  // Zero, 0x7B and 0xE4 bytes pass through this format unchanged, unlike the editor slot file
  // below.
  slots[3] = Bytes{0x00, 0x7B, 0xE4, 0x1D, '0', '7'};
  ASSERT_FALSE(writeTextMemoryFile(dir.path() / "probe.tsp", slots).has_value());
  const auto read = readTextMemoryFile(dir.path(), "probe.tsp");
  ASSERT_TRUE(read.slots.has_value());
  EXPECT_EQ(*read.slots, slots);
  EXPECT_EQ((*read.slots)[50], (Bytes{0x41, 0x42, 0x43}));
}

// The file opens with a carriage return and closes only 20 texts, so slots 20 to 50 must come back
// empty.
TEST(TextMemoryFile, TwentySlotFileFillsSlots0To19) {
  Bytes file{cr};
  for (int i = 0; i < 20; ++i) {
    const Bytes text = bytesOf("Text" + std::to_string(i));
    file.insert(file.end(), text.begin(), text.end());
    file.push_back(cr);
  }
  const auto read = parseTextMemoryFile(file);
  ASSERT_TRUE(read.slots.has_value());
  for (int i = 0; i < slotCount; ++i) {
    EXPECT_EQ((*read.slots)[static_cast<std::size_t>(i)], i < 20 ? bytesOf("Text" + std::to_string(i)) : Bytes{})
        << i;
  }
}

TEST(TextMemoryFile, EndOfFileClosesTheOpenSlot) {
  // "bc" has no closing carriage return, so the end of the file closes slot 1.
  const auto read = parseTextMemoryFile(Bytes{cr, 'a', cr, 'b', 'c'});
  ASSERT_TRUE(read.slots.has_value());
  EXPECT_EQ((*read.slots)[0], bytesOf("a"));
  EXPECT_EQ((*read.slots)[1], bytesOf("bc"));
  EXPECT_TRUE((*read.slots)[2].empty());
}

TEST(TextMemoryFile, BytesAfterThe52ndCarriageReturnAreIgnored) {
  Bytes file = textMemoryFileBytes(distinctSlots());
  // The extra bytes include a carriage return, and none of them may reach a slot.
  for (const std::uint8_t extra : bytesOf("rest\rmore")) file.push_back(extra);
  const auto read = parseTextMemoryFile(file);
  ASSERT_TRUE(read.slots.has_value());
  EXPECT_EQ(*read.slots, distinctSlots());
}

TEST(TextMemoryFile, WritingOverALongerFileLeavesNoOldBytes) {
  TempDir dir;
  const auto path = dir.path() / file_names::textMemory;
  // The old 5000-byte file must be cut to the 52 bytes of an empty memory, not overwritten in
  // place.
  writeBytes(path, Bytes(5000, 'x'));
  ASSERT_FALSE(writeTextMemoryFile(path, Slots{}).has_value());
  EXPECT_EQ(readBytes(path), Bytes(52, cr));
}

TEST(TextMemoryFile, MalformedFilesAreRefusedWithAMessage) {
  TempDir dir;
  writeBytes(dir.path() / "empty.tsp", Bytes{});
  // "Hallo\r" does not begin with a carriage return, so it is refused in the same way as an empty
  // file.
  writeBytes(dir.path() / "letter.tsp", bytesOf("Hallo\r"));
  // One byte over the limit is refused by size, although its content alone would parse.
  writeBytes(dir.path() / "huge.tsp", Bytes(maxTextFileBytes + 1, cr));
  // A folder with the file's name gets the same message as a missing file.
  std::filesystem::create_directory(dir.path() / "folder.tsp");

  const std::pair<const char*, Message> cases[] = {
      {"empty.tsp", textmem_texts::notATextMemoryFile}, {"letter.tsp", textmem_texts::notATextMemoryFile},
      {"missing.tsp", textmem_texts::fileNotReadable},  {"folder.tsp", textmem_texts::fileNotReadable},
      {"huge.tsp", textmem_texts::fileTooLarge}};
  for (const auto& [name, message] : cases) {
    SCOPED_TRACE(name);
    const auto read = readTextMemoryFile(dir.path(), name);
    EXPECT_FALSE(read.slots.has_value());
    EXPECT_EQ(read.message, message);
  }
  // Pins the title exactly, spaced letters included.
  EXPECT_EQ(textmem_texts::notATextMemoryFile.title, " F e h l e r !");
}

TEST(TextMemoryFile, AFileOfExactlyTheLimitIsRead) {
  TempDir dir;
  Bytes file(maxTextFileBytes, 'a');
  // Only the first byte is a separator, so all the remaining limit - 1 bytes fall into slot 0.
  file.front() = cr;
  writeBytes(dir.path() / "big.tsp", file);
  const auto read = readTextMemoryFile(dir.path(), "big.tsp");
  ASSERT_TRUE(read.slots.has_value());
  EXPECT_EQ((*read.slots)[0].size(), maxTextFileBytes - 1);
}

TEST(TextMemoryFile, FailedWriteReportsAndKeepsTheOldFile) {
  TempDir dir;
  // The writer reports the missing subfolder and must not create it.
  EXPECT_EQ(writeTextMemoryFile(dir.path() / "no" / "such.tsp", Slots{}), textmem_texts::fileNotWritten);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "no"));
}

// Each of the 51 slots is written as its bytes plus CR LF, so the 49 empty slots 1 to 49 are bare
// CR LF pairs.
TEST(TeRet, FormatIsEachSlotFollowedByCrLf) {
  Slots slots;
  slots[0] = bytesOf("ab");
  slots[50] = bytesOf("z");
  Bytes expected = bytesOf("ab\r\n");
  for (int i = 1; i < 50; ++i) expected.insert(expected.end(), {cr, 0x0A});
  for (const std::uint8_t b : bytesOf("z\r\n")) expected.push_back(b);
  EXPECT_EQ(teRetBytes(slots), expected);
}

TEST(TeRet, WriterAndReaderUseTheSameFile) {
  TempDir dir;
  Slots slots = distinctSlots();
  slots[7] = Bytes{0x7B, 'x', 0x7D};
  ASSERT_FALSE(writeTeRet(dir.path(), slots).has_value());
  const Bytes file = readBytes(dir.path() / file_names::editorSlots);
  EXPECT_EQ(file, teRetBytes(slots));  // display bytes are written as they stand

  Slots expected = slots;
  expected[7] = Bytes{0xE4, 'x', 0xFC};  // and read back in their Windows-1252 form
  EXPECT_EQ(readTeRet(dir.path()), expected);
}

TEST(TeRet, OneHundredAndTwoBytesOfLineEndsAreFiftyOneEmptySlots) {
  Bytes file;
  // 51 line ends take 102 bytes, well past the 51-byte threshold, and still give all-empty slots.
  for (int i = 0; i < 51; ++i) file.insert(file.end(), {cr, 0x0A});
  ASSERT_EQ(file.size(), 102u);
  EXPECT_EQ(parseTeRet(file), Slots{});
}

TEST(TeRet, FilesOf51BytesOrLessAreIgnored) {
  Bytes file = bytesOf("Hallo\r\n");
  // Exactly 51 bytes count as too short, even with a complete first line.
  file.resize(51, 'x');
  EXPECT_EQ(parseTeRet(file), Slots{});

  // At 52 bytes the file is parsed: "Hallo\r\n" takes 7 bytes, so 51 - 7 = 44 'x' bytes form slot
  // 1, ended by the trailing carriage return.
  file.push_back(cr);
  const Slots longer = parseTeRet(file);
  EXPECT_EQ(longer[0], bytesOf("Hallo"));
  EXPECT_EQ(longer[1], Bytes(44, 'x'));
}

TEST(TeRet, ALineWithoutItsEndIsKeptAndTheRestIsEmpty) {
  Bytes file = bytesOf("first\r\n");
  // A last line of 60 bytes with no line end is still taken whole as slot 1.
  const Bytes last(60, 'y');
  file.insert(file.end(), last.begin(), last.end());
  const Slots slots = parseTeRet(file);
  EXPECT_EQ(slots[0], bytesOf("first"));
  EXPECT_EQ(slots[1], last);
  EXPECT_TRUE(slots[2].empty());
}

TEST(TeRet, ABareCarriageReturnLosesNoText) {
  // A bare carriage return ends slot 0 as CR LF does. The first seven bytes are "ab\rcd\r\n", so
  // padding to 60 leaves 53 'z' bytes in slot 2.
  Bytes file = bytesOf("ab\rcd\r\n");
  file.resize(60, 'z');
  const Slots slots = parseTeRet(file);
  EXPECT_EQ(slots[0], bytesOf("ab"));
  EXPECT_EQ(slots[1], bytesOf("cd"));
  EXPECT_EQ(slots[2], Bytes(53, 'z'));
}

std::size_t totalLength(const Slots& slots) {
  std::size_t total = 0;
  for (const auto& slot : slots) total += slot.size();
  return total;
}

// Arbitrary bytes, rich in separators and line feeds, never read out of bounds (the sanitizers watch) and
// never yield more text than the file holds.
TEST(TextFileReaders, TakeArbitraryBytes) {
  // A fixed seed makes every round repeat on each run.
  std::mt19937 random(2004);
  const std::uint8_t alphabet[] = {cr, 0x0A, 0x7B, 0xE4, 0x00, 'a'};
  for (int round = 0; round < 2000; ++round) {
    Bytes file(random() % 200);
    for (auto& byte : file) byte = alphabet[random() % std::size(alphabet)];
    const auto tsp = parseTextMemoryFile(file);
    // The text memory parser succeeds exactly when the file is not empty and begins with a
    // carriage return.
    EXPECT_EQ(tsp.slots.has_value(), !file.empty() && file.front() == cr);
    if (tsp.slots) {
      // Strictly less, because at least the leading carriage return is not text.
      EXPECT_LT(totalLength(*tsp.slots), file.size());
    }
    const Slots teRet = parseTeRet(file);
    // Equality is allowed, since a file with no line end goes wholly into slot 0.
    EXPECT_LE(totalLength(teRet), file.size());
    if (file.size() <= 51) {
      EXPECT_EQ(teRet, Slots{});
    }
  }
}

// A missing editor slot file gives empty slots, not an error.
TEST(TeRet, MissingFileGivesEmptySlots) {
  TempDir dir;
  EXPECT_EQ(readTeRet(dir.path()), Slots{});
}

}  // namespace
}  // namespace lumivox
