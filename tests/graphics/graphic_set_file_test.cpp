/*
 * Tests reading a graphic set from file bytes or from disk, and placing a set back into file
 * bytes. The set always lies at offsets 4 to 259. A shorter file is read as far as it goes and the
 * rest of the set stays 0. Placing a set writes the marker and the set and keeps every byte from
 * 260 on.
 */
#include "graphics/graphic_set_file.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/support/graphics_fixture.h"

namespace lumivox {
namespace {

using testing::graphicFileBytes;
using testing::numbered;
using testing::readBytes;
using testing::TempDir;
using testing::writeBytes;

// Copies the set's 256 bytes into a vector so that whole sets compare with EXPECT_EQ.
Bytes setBytes(const GraphicSet& set) { return Bytes(set.bytes().begin(), set.bytes().end()); }

// What a file of any length holds at offsets 4 to 259, with 0 for what it lacks.
Bytes expectedSet(const Bytes& file) {
  Bytes set(256, 0);
  // Example: a 12-byte file fills set[0..7] from file[4..11] and leaves set[8..255] at 0.
  for (std::size_t i = 0; i < 256 && 4 + i < file.size(); ++i) set[i] = file[4 + i];
  return set;
}

TEST(GraphicSetFile, TheSetLiesAtOffsetsFourTo259) {
  const Bytes set = numbered(256, 3);
  const Bytes file = graphicFileBytes(set, numbered(104, 9));
  const auto read = graphicSetOfFile(file);
  EXPECT_EQ(setBytes(read), set);
  // Width of character g at 4 + 8g, its rows at 5 + 8g to 11 + 8g.
  EXPECT_EQ(read.character(3).width, file[28]);
  EXPECT_EQ(read.character(3).rows[0], file[29]);
  // Character 31's last row lies at 11 + 8·31 = 259, the final set byte.
  EXPECT_EQ(read.character(31).rows[6], file[259]);
}

TEST(GraphicSetFile, FilesOfAnyLengthAreReadAsFarAsTheyGo) {
  // Lengths 0 to 4 give an all-zero set, 259 misses only the last set byte, and 261 and up carry
  // bytes past the set.
  for (std::size_t length : {0u, 1u, 3u, 4u, 5u, 12u, 259u, 260u, 261u, 364u, 5000u}) {
    SCOPED_TRACE(length);
    const Bytes file = numbered(length, 5);
    EXPECT_EQ(setBytes(graphicSetOfFile(file)), expectedSet(file));
  }
}

TEST(GraphicSetFile, RandomFilesAreReadFromDiskWithoutReadingPastTheirEnd) {
  TempDir dir;
  // A fixed seed keeps the 200 cases the same on every run.
  std::mt19937 random(20070);
  for (int i = 0; i < 200; ++i) {
    // Sizes from 0 to 699 bytes fall below, at and beyond the 260 bytes of marker and set.
    Bytes file(random() % 700);
    for (auto& byte : file) byte = static_cast<std::uint8_t>(random());
    SCOPED_TRACE(::testing::Message() << "case " << i << ", " << file.size() << " bytes");
    writeBytes(dir.path() / "random.dgr", file);
    const auto read = readGraphicSetFile(dir.path() / "random.dgr");
    // Any readable file gives a set, however short it is.
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(setBytes(*read), expectedSet(file));
  }
}

TEST(GraphicSetFile, MissingAndUnreadableFilesGiveNoSet) {
  TempDir dir;
  std::filesystem::create_directory(dir.path() / "folder.dgr");
  EXPECT_FALSE(readGraphicSetFile(dir.path() / "missing.dgr").has_value());
  EXPECT_FALSE(readGraphicSetFile(dir.path() / "folder.dgr").has_value());
  writeBytes(dir.path() / "empty.dgr", {});
  // An empty file is readable and gives the default set, unlike a missing file or a folder, which
  // give none.
  ASSERT_TRUE(readGraphicSetFile(dir.path() / "empty.dgr").has_value());
  EXPECT_EQ(*readGraphicSetFile(dir.path() / "empty.dgr"), GraphicSet{});
}

TEST(GraphicSetFile, PlacingASetKeepsEveryByteFrom260On) {
  const auto set = GraphicSet::fromBytes(numbered(256, 7));
  const Bytes reference = numbered(364, 1);
  struct Case {
    const char* name;
    Bytes before;
    Bytes after;
  } cases[] = {
      {"empty file grows to 260 bytes", {}, graphicFileBytes(setBytes(set))},
      {"short file grows to 260 bytes", Bytes(100, 0xEE), graphicFileBytes(setBytes(set))},
      {"reference-sized file keeps its star frames", reference,
       graphicFileBytes(setBytes(set), Bytes(reference.begin() + 260, reference.end()))},
      {"a file without the marker gets it", Bytes(261, 0x00), graphicFileBytes(setBytes(set), {0x00})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes file = c.before;
    // Writes the marker and the set over the first 260 bytes, growing the vector if it is shorter,
    // and leaves the bytes after them alone.
    placeGraphicSet(file, set);
    EXPECT_EQ(file, c.after);
  }
}

}  // namespace
}  // namespace lumivox
