/*
 * Tests writeFileAtomically, which replaces a file's content so that the old content stays whole
 * if writing fails. After each write, success or failure, the folder listing is checked for
 * leftover temporaries. The tests also cover mode bits, links, read-only files, writes blocked by
 * a parameterized obstacle, and a writer killed mid-write. Several tests fork, so that setuid or
 * resource limits only affect the child.
 */
#include "common/atomic_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/temp_dir.h"
#include "tests/support/write_obstacle.h"

namespace lumivox {
namespace {

using testing::readAll;
using testing::TempDir;
using testing::WriteObstacle;
using testing::writeAll;

// Copies the characters of the text into bytes, one byte each.
Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// The sorted file names of the folder, used to prove no temporary file was left next to the
// target.
std::vector<std::string> namesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// Keeps only the permission bits, with 07777 masking out the file type. The stat result is not
// checked.
mode_t modeOf(const std::filesystem::path& file) {
  struct stat status{};
  ::stat(file.c_str(), &status);
  return status.st_mode & 07777;
}

TEST(AtomicFile, ReplacesTheFileAndLeavesNothingBeside) {
  TempDir dir("atomic");
  writeAll(dir / "a.dat", "a much longer old content");
  ASSERT_TRUE(writeFileAtomically(dir / "a.dat", bytesOf("neu")));
  EXPECT_EQ(readAll(dir / "a.dat"), "neu");
  ASSERT_TRUE(writeFileAtomically(dir / "b.dat", {}));
  EXPECT_TRUE(std::filesystem::exists(dir / "b.dat"));
  EXPECT_EQ(readAll(dir / "b.dat"), "");
  EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"a.dat", "b.dat"}));
}

// An existing file keeps its own mode after the write. The 0444 file is skipped for users other
// than root, because they are refused. A new file under umask 022 must get 0644.
TEST(AtomicFile, KeepsTheModeOfTheOldFileAndMakesNewFilesReadable) {
  TempDir dir("atomic");
  for (const mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0664}, mode_t{0444}}) {
    auto file = dir / "m";
    file += std::to_string(mode);
    writeAll(file, "alt");
    ::chmod(file.c_str(), mode);
    // As root a read-only file is written like any other; otherwise it is refused (see below).
    if (mode == 0444 && ::geteuid() != 0) continue;
    ASSERT_TRUE(writeFileAtomically(file, bytesOf("neu"))) << mode;
    EXPECT_EQ(modeOf(file), mode);
    EXPECT_EQ(readAll(file), "neu");
  }
  const mode_t mask = ::umask(022);
  ASSERT_TRUE(writeFileAtomically(dir / "fresh", bytesOf("x")));
  ::umask(mask);
  EXPECT_EQ(modeOf(dir / "fresh"), mode_t{0644});
}

// Writing through a symbolic link updates the file it points to and leaves the link in place. No
// temporary is left in the link target's folder.
TEST(AtomicFile, ALinkStaysALinkToTheReplacedFile) {
  TempDir dir("atomic");
  std::filesystem::create_directory(dir / "elsewhere");
  writeAll(dir / "elsewhere" / "real.tsp", "alt");
  std::filesystem::create_symlink(dir / "elsewhere" / "real.tsp", dir / "link.tsp");
  ASSERT_TRUE(writeFileAtomically(dir / "link.tsp", bytesOf("neu")));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.tsp"));
  EXPECT_EQ(readAll(dir / "elsewhere" / "real.tsp"), "neu");
  EXPECT_EQ(namesIn(dir / "elsewhere"), std::vector<std::string>{"real.tsp"});
}

// The child exits with 3 when setup fails, 1 when the write went through and 0 when it was
// refused. Running as root, it first hands the folder and the file to the user the code names
// nobody and switches to that user, since root could write the read-only file.
TEST(AtomicFile, AFileItsOwnerMadeReadOnlyIsNotReplaced) {
  TempDir dir("atomic");
  writeAll(dir / "fest.dat", "alt");
  // Root may write anything; the owner of the file is then someone else, as for an operator.
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0) {
      const uid_t nobody = 65534;
      if (::chown(dir.path().c_str(), nobody, nobody) != 0 ||
          ::chown((dir / "fest.dat").c_str(), nobody, nobody) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) {
        ::_exit(3);
      }
    }
    if (::chmod((dir / "fest.dat").c_str(), 0444) != 0) ::_exit(3);
    ::_exit(writeFileAtomically(dir / "fest.dat", bytesOf("neu")) ? 1 : 0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_NE(WEXITSTATUS(status), 3) << "could not hand the folder to an ordinary user";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write was refused";
  EXPECT_EQ(readAll(dir / "fest.dat"), "alt");
  EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"fest.dat"});
}

class AtomicFileObstructed : public ::testing::TestWithParam<WriteObstacle> {};

// writeObstructed sets up the given obstacle, runs the write and reports whether setup worked, the
// failure was reported and the folder is unchanged. If an obstacle cannot be set up here, the test
// is skipped.
TEST_P(AtomicFileObstructed, AFailedWriteKeepsTheOldFileAndRemovesItsTemporary) {
  TempDir dir("atomic");
  writeAll(dir / "alt.dat", "old content that must survive");
  const auto outcome = testing::writeObstructed(GetParam(), dir.path(), [&] {
    return !writeFileAtomically(dir / "alt.dat", Bytes(20000, 'n'));
  });
  if (outcome.skipped) GTEST_SKIP() << *outcome.skipped;
  ASSERT_TRUE(outcome.setUp);
  EXPECT_TRUE(outcome.failureReported);
  EXPECT_TRUE(outcome.folderUnchanged);
  EXPECT_EQ(readAll(dir / "alt.dat"), "old content that must survive");
}

INSTANTIATE_TEST_SUITE_P(Obstacles, AtomicFileObstructed,
                         ::testing::Values(WriteObstacle::FileSizeLimit, WriteObstacle::FullFileSystem,
                                           WriteObstacle::ReadOnlyFolder),
                         [](const auto& info) { return std::string(testing::nameOf(info.param)); });

TEST(AtomicFile, AWriterKilledWhileWritingLeavesTheOldFileAndNothingBeside) {
  TempDir dir("atomic");
  writeAll(dir / "alt.dat", "old content that must survive");
  const pid_t child = ::fork();
  // The 4096-byte limit stops the 100000-byte write partway through. The core limit of 0 keeps the
  // killed child from dumping core.
  if (child == 0) {
    // Past the file size limit the kernel ends the writer with SIGXFSZ in the middle of its write, as a kill would.
    const rlimit noCore{0, 0};
    const rlimit fileSize{4096, 4096};
    if (::setrlimit(RLIMIT_CORE, &noCore) != 0 || ::setrlimit(RLIMIT_FSIZE, &fileSize) != 0) ::_exit(3);
    ::signal(SIGXFSZ, SIG_DFL);
    writeFileAtomically(dir / "alt.dat", Bytes(100'000, 'n'));
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // The child must have died from SIGXFSZ. If it exited normally instead, the write was never cut
  // short.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the writer was not stopped: " << status;
  EXPECT_EQ(readAll(dir / "alt.dat"), "old content that must survive");
  EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"alt.dat"});
}

// Both a target that is a folder and a target in a missing folder must fail without creating
// anything, even inside the folder.
TEST(AtomicFile, ATargetThatIsAFolderFailsWithoutATemporary) {
  TempDir dir("atomic");
  std::filesystem::create_directory(dir / "ordner");
  EXPECT_FALSE(writeFileAtomically(dir / "ordner", bytesOf("x")));
  EXPECT_FALSE(writeFileAtomically(dir / "fehlt" / "a.dat", bytesOf("x")));
  EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"ordner"});
  EXPECT_TRUE(std::filesystem::is_empty(dir / "ordner"));
}

}  // namespace
}  // namespace lumivox
