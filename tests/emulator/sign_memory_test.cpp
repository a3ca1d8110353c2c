/*
 * Checks SignMemory's 7424-byte image: stores clipped at its end, the column count at offset 226
 * of the parameter block at 7168, saving, and loading files of every length. Loads are also
 * checked for missing and unreadable paths. The file tests use a temporary folder per test. Each
 * load reports an outcome and a byte count, and the image and count are checked against what the
 * file could reach.
 */
#include "emulator/sign_memory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "emulator/display_emulator.h"

namespace lumivox {
namespace {

class SignMemoryFiles : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("lumivox-emu-memory-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path write(const Bytes& content) {
    const auto path = dir_ / "image.dat";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(content.data()),
                                                static_cast<std::streamsize>(content.size()));
    return path;
  }

  std::filesystem::path dir_;
};

TEST(SignMemory, StoreBeyondTheEndIsCut) {
  SignMemory memory(80);
  // Only bytes 7420 to 7423 fit. The rest is cut and the image does not grow.
  memory.store(7420, Bytes(10, 0xAB));
  EXPECT_EQ(memory.image().size(), 7424u);
  EXPECT_EQ(memory.image()[7419], 0);
  EXPECT_EQ(memory.image()[7423], 0xAB);
  // A store wholly past the end changes nothing.
  memory.store(9000, Bytes(10, 0xCD));
  EXPECT_EQ(memory.image().size(), 7424u);
}

TEST(SignMemory, ZeroColumnCountByteKeepsTheCount) {
  SignMemory memory(95);
  // A zero count byte is ignored: columns stays 95 while the image holds the 0.
  memory.store(7168, Bytes(256, 0));
  EXPECT_EQ(memory.columns(), 95);
  EXPECT_EQ(memory.image()[7168 + 226], 0);
  // Reset writes the kept count back into the byte.
  memory.resetToDelivery();
  EXPECT_EQ(memory.image()[7168 + 226], 95);
}

TEST_F(SignMemoryFiles, SavedImageLoadsIntoAnotherSign) {
  DisplayEmulator first;
  Bytes block(256, 0);
  block[226] = 112;
  // A second non-zero byte, so the comparison of images covers more than the count.
  block[3] = 9;
  SignMemory source(80);
  source.store(7168, block);
  source.store(0, Bytes(20, 'A'));
  ASSERT_TRUE(source.save(dir_ / "saved.dat"));
  // save writes exactly the image, no more.
  EXPECT_EQ(std::filesystem::file_size(dir_ / "saved.dat"), 7424u);

  const ImageLoad load = first.loadImage(dir_ / "saved.dat");
  EXPECT_EQ(load.outcome, ImageLoad::Outcome::Complete);
  EXPECT_EQ(load.bytesRead, 7424u);
  EXPECT_EQ(first.image(), source.image());
  EXPECT_EQ(first.columns(), 112);
}

TEST_F(SignMemoryFiles, ShortFileIsLoadedAsFarAsItGoes) {
  SignMemory memory(80);
  const ImageLoad load = memory.load(write(Bytes(100, 'A')));
  EXPECT_EQ(load.outcome, ImageLoad::Outcome::Short);
  EXPECT_EQ(load.bytesRead, 100u);
  EXPECT_FALSE(load.message().empty());
  EXPECT_EQ(memory.image()[99], 'A');
  // Bytes past the file's end keep the delivery state, 0x0D in the text area. The parameter block
  // is not reached, so the count stays 80.
  EXPECT_EQ(memory.image()[100], 0x0D);
  EXPECT_EQ(memory.columns(), 80);
}

TEST_F(SignMemoryFiles, EmptyFileChangesNothing) {
  SignMemory memory(80);
  const Bytes before = memory.image();
  // An empty file counts as short with nothing read, not as an error that clears the image.
  const ImageLoad load = memory.load(write({}));
  EXPECT_EQ(load.outcome, ImageLoad::Outcome::Short);
  EXPECT_EQ(load.bytesRead, 0u);
  EXPECT_EQ(memory.image(), before);
}

TEST_F(SignMemoryFiles, LongFileGivesItsFirst7424Bytes) {
  Bytes content(8000, 0x11);
  // A zero count here shows the load follows the same rule as a store, so columns stays 80.
  content[7168 + 226] = 0;
  SignMemory memory(80);
  const ImageLoad load = memory.load(write(content));
  EXPECT_EQ(load.outcome, ImageLoad::Outcome::TooLong);
  EXPECT_EQ(load.bytesRead, 7424u);
  EXPECT_EQ(memory.image(), Bytes(content.begin(), content.begin() + 7424));
  EXPECT_EQ(memory.columns(), 80);
}

TEST_F(SignMemoryFiles, MissingFileIsReported) {
  SignMemory memory(80);
  const ImageLoad load = memory.load(dir_ / "absent.dat");
  EXPECT_EQ(load.outcome, ImageLoad::Outcome::Missing);
  // A failed load leaves the revision at 0, so nothing counts it as a change.
  EXPECT_EQ(memory.revision(), 0u);
}

TEST_F(SignMemoryFiles, DirectoryInsteadOfAFileIsUnreadable) {
  SignMemory memory(80);
  const Bytes before = memory.image();
  const ImageLoad load = memory.load(dir_);
  EXPECT_EQ(load.outcome, ImageLoad::Outcome::Unreadable);
  EXPECT_EQ(memory.image(), before);
}

}  // namespace
}  // namespace lumivox
