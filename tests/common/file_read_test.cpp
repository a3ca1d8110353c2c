/*
 * Tests readFileUpTo, which reads at most a limit of bytes and reports Complete, TooLarge, Missing
 * or Unreadable. When a file is larger than the limit, the first limit bytes are still returned.
 */
#include "common/file_read.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "tests/support/temp_dir.h"

namespace lumivox {
namespace {

using testing::TempDir;

// Byte i is i*7+1, wrapped at 256, so a shifted or truncated read would not match.
Bytes patterned(std::size_t size) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
  return bytes;
}

TEST(FileRead, ReadsTheWholeFileOrItsFirstLimitBytes) {
  struct Case {
    std::size_t fileSize;
    std::size_t limit;
    ReadStatus status;
  };
  // A file exactly as long as the limit is Complete, and one byte more is TooLarge. An empty file
  // fits even a limit of 0.
  const Case cases[] = {
      {0, 0, ReadStatus::Complete},          {0, 1 << 20, ReadStatus::Complete},
      {5, 1 << 20, ReadStatus::Complete},    {4096, 4096, ReadStatus::Complete},
      {4097, 4096, ReadStatus::TooLarge},    {1, 0, ReadStatus::TooLarge},
      {100000, 3, ReadStatus::TooLarge},     {100000, 1 << 20, ReadStatus::Complete},
  };
  TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.fileSize) + " bytes, limit " + std::to_string(c.limit));
    const Bytes content = patterned(c.fileSize);
    testing::writeBytes(dir / "file", content);
    const FileContent read = readFileUpTo(dir / "file", c.limit);
    EXPECT_EQ(read.status, c.status);
    // The returned bytes are the first min(file size, limit) bytes of the content.
    const std::size_t kept = c.fileSize < c.limit ? c.fileSize : c.limit;
    EXPECT_EQ(read.bytes, Bytes(content.begin(), content.begin() + static_cast<std::ptrdiff_t>(kept)));
  }
}

// A missing path is Missing, and a folder, which exists but cannot be read as a file, is
// Unreadable.
TEST(FileRead, TellsAMissingFileFromOneThatCannotBeRead) {
  TempDir dir;
  EXPECT_EQ(readFileUpTo(dir / "absent", 100).status, ReadStatus::Missing);
  EXPECT_EQ(readFileUpTo(dir.path(), 100).status, ReadStatus::Unreadable);
}

// Files of /proc give their size as 0 and still have content: the read goes on past the size it was told.
TEST(FileRead, ReadsPastASizeThatIsTooSmall) {
  const FileContent whole = readFileUpTo("/proc/self/status", 1 << 20);
  EXPECT_EQ(whole.status, ReadStatus::Complete);
  ASSERT_GT(whole.bytes.size(), 5u);
  EXPECT_EQ(std::string(whole.bytes.begin(), whole.bytes.begin() + 5), "Name:");

  const FileContent cut = readFileUpTo("/proc/self/status", 5);
  EXPECT_EQ(cut.status, ReadStatus::TooLarge);
  EXPECT_EQ(std::string(cut.bytes.begin(), cut.bytes.end()), "Name:");
}

}  // namespace
}  // namespace lumivox
