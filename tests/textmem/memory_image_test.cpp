/*
 * Checks the memory image file, a fixed block with a 6912-byte text area at offset 0, a 256-byte
 * graphic area at 6912 and a 256-byte parameter block at 7168, 7424 bytes in all. load reads what
 * is there and pads with zeros, and save writes exactly the image. writeImageArea patches one area
 * in place and leaves every other byte of the file as it was.
 */
#include "textmem/memory_image.h"

#include <gtest/gtest.h>

#include "common/data_file_names.h"
#include "tests/support/editor_text_fixture.h"

namespace lumivox {
namespace {

using testing::readBytes;
using testing::TempDir;
using testing::writeBytes;

// Every byte tells its offset apart from its neighbours, so a shifted area shows.
Bytes numbered(std::size_t size) {
  Bytes bytes(size);
  // For example byte 0 is 0 and byte 256 is (1792 + 1) mod 256 = 1, so an area read 256 bytes off
  // would not match.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
  return bytes;
}

TEST(MemoryImage, AreasLieAtTheirOffsets) {
  TempDir dir;
  const auto path = dir.path() / file_names::memoryImage;
  const Bytes file = numbered(MemoryImage::size);
  writeBytes(path, file);
  const auto image = MemoryImage::load(path);
  EXPECT_EQ(image.textArea().size(), 6912u);
  EXPECT_EQ(image.graphicArea().size(), 256u);
  EXPECT_EQ(image.parameterBlock().size(), 256u);
  EXPECT_EQ(image.textArea()[0], file[0]);
  EXPECT_EQ(image.textArea()[6911], file[6911]);
  EXPECT_EQ(image.graphicArea()[0], file[6912]);
  EXPECT_EQ(image.graphicArea()[255], file[7167]);
  EXPECT_EQ(image.parameterBlock()[0], file[7168]);
  EXPECT_EQ(image.parameterBlock()[255], file[7423]);
}

TEST(MemoryImage, ShortLongAndMissingFilesAreReadAsFarAsTheyGo) {
  TempDir dir;
  writeBytes(dir.path() / "short.dat", numbered(100));
  writeBytes(dir.path() / "long.dat", numbered(9000));

  const auto shortImage = MemoryImage::load(dir.path() / "short.dat");
  Bytes expectedShort = numbered(100);
  expectedShort.resize(MemoryImage::size, 0);
  // A short file fills the start of the image and the rest stays zero; a long file is cut to the
  // image size.
  EXPECT_EQ(Bytes(shortImage.bytes().begin(), shortImage.bytes().end()), expectedShort);

  const auto longImage = MemoryImage::load(dir.path() / "long.dat");
  EXPECT_EQ(Bytes(longImage.bytes().begin(), longImage.bytes().end()), numbered(MemoryImage::size));

  const auto missing = MemoryImage::load(dir.path() / "missing.dat");
  EXPECT_EQ(Bytes(missing.bytes().begin(), missing.bytes().end()), Bytes(MemoryImage::size, 0));
}

TEST(MemoryImage, SaveWritesExactlyTheImage) {
  TempDir dir;
  const auto path = dir.path() / file_names::memoryImage;
  writeBytes(path, Bytes(9000, 0xEE));
  MemoryImage image;
  image.graphicArea()[0] = 0x11;
  image.parameterBlock()[255] = 0x22;
  // The old 9000-byte file is replaced, so its extra bytes don't survive a save.
  ASSERT_TRUE(image.save(path));
  Bytes expected(MemoryImage::size, 0);
  expected[6912] = 0x11;
  expected[7423] = 0x22;
  EXPECT_EQ(readBytes(path), expected);
  // A path inside a missing directory makes save return false.
  EXPECT_FALSE(image.save(dir.path() / "no" / file_names::memoryImage));
}

TEST(MemoryImage, WritingAnAreaChangesNoOtherByte) {
  TempDir dir;
  const auto path = dir.path() / file_names::memoryImage;
  Bytes file = numbered(MemoryImage::size + 10);  // a foreign tail stays too
  writeBytes(path, file);
  const Bytes texts(6912, 0x0D);
  ASSERT_TRUE(writeImageArea(path, MemoryImage::textAreaOffset, texts));
  // Only the first 6912 bytes may differ; the ten bytes past the image end stay as well.
  std::copy(texts.begin(), texts.end(), file.begin());
  EXPECT_EQ(readBytes(path), file);
}

TEST(MemoryImage, WritingAnAreaIntoAShortFileFillsTheGapWithZeros) {
  TempDir dir;
  const auto path = dir.path() / file_names::memoryImage;
  writeBytes(path, Bytes{1, 2, 3});
  ASSERT_TRUE(writeImageArea(path, MemoryImage::parameterBlockOffset, Bytes(256, 0x44)));
  Bytes expected(MemoryImage::size, 0);
  expected[0] = 1;
  expected[1] = 2;
  expected[2] = 3;
  // Bytes 3 to 7167 come back as zeros, so the file grows to the full image size.
  std::fill(expected.begin() + 7168, expected.end(), 0x44);
  EXPECT_EQ(readBytes(path), expected);
}

TEST(MemoryImage, AnAreaBeyondTheImageIsRefusedAndTheFileKept) {
  TempDir dir;
  const auto path = dir.path() / file_names::memoryImage;
  writeBytes(path, Bytes{9});
  EXPECT_FALSE(writeImageArea(path, MemoryImage::parameterBlockOffset, Bytes(257, 0)));
  EXPECT_FALSE(writeImageArea(path, MemoryImage::size + 1, Bytes{}));
  // Areas ending past the image are refused even when the data is empty, and so is the largest
  // size_t offset; none of these calls changes the file.
  EXPECT_FALSE(writeImageArea(path, static_cast<std::size_t>(-1), Bytes{1}));
  EXPECT_EQ(readBytes(path), Bytes{9});
  // An empty area that ends exactly at the image size is accepted.
  EXPECT_TRUE(writeImageArea(path, MemoryImage::size, Bytes{}));
}

}  // namespace
}  // namespace lumivox
