/*
 * Checks matchesPattern and listDirectory against real files in a temporary directory. Patterns
 * are matched ignoring case, with '*' and '?' wildcards and several patterns joined by ';'. A
 * listing splits entries into subdirectories, kept whatever the pattern, and files that match it.
 * Both lists are sorted ignoring case and follow links, and a directory that can't be read gives
 * no result at all.
 */
#include "textmem/directory_listing.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/support/temp_dir.h"

namespace lumivox {
namespace {

using testing::TempDir;
using testing::writeAll;

struct PatternCase {
  const char* fileName;
  const char* pattern;
  bool matches;
};

// Names each parameter case in gtest output as file name, tilde, pattern.
void PrintTo(const PatternCase& c, std::ostream* os) { *os << c.fileName << " ~ " << c.pattern; }

class MatchesPattern : public ::testing::TestWithParam<PatternCase> {};

TEST_P(MatchesPattern, IgnoringCase) {
  EXPECT_EQ(matchesPattern(GetParam().fileName, GetParam().pattern), GetParam().matches);
}

// A '*' may match nothing (".tsp") or span dots ("a.tsp.tsp"), but the pattern must reach the end
// of the name. A '?' stands for exactly one character, and a name matches a ';' list when any one
// part matches.
INSTANTIATE_TEST_SUITE_P(DirectoryListing, MatchesPattern,
                         ::testing::Values(PatternCase{"probe.tsp", "*.tsp", true},
                                           PatternCase{"VA2000.TSP", "*.tsp", true},
                                           PatternCase{"Va2000.Dgr", "*.dgr", true},
                                           PatternCase{".tsp", "*.tsp", true},
                                           PatternCase{"a.tsp.tsp", "*.tsp", true},
                                           PatternCase{"probe.tsp.bak", "*.tsp", false},
                                           PatternCase{"probe.ts", "*.tsp", false},
                                           PatternCase{"probetsp", "*.tsp", false},
                                           PatternCase{"probe.dgr", "*.tsp", false},
                                           PatternCase{"orig_gs.dgs", "*.dgr", false},
                                           PatternCase{"a1.dgr", "a?.dgr", true},
                                           PatternCase{"a12.dgr", "a?.dgr", false},
                                           PatternCase{"anything", "*", true},
                                           PatternCase{"", "*", true},
                                           PatternCase{"", "*.tsp", false},
                                           PatternCase{"probe.tsp", "*.tsp;*.lvb", true},
                                           PatternCase{"SIGN.LVB", "*.tsp;*.lvb", true},
                                           PatternCase{"probe.dgr", "*.tsp;*.lvb", false},
                                           PatternCase{"a1.dgr", "*.tsp;a?.dgr;*.lvb", true}));

TEST(DirectoryListing, ListsSubdirectoriesAndMatchingFilesSortedIgnoringCase) {
  TempDir dir;
  for (const char* name : {"b.tsp", "VA2000.TSP", "a.TSP", "Texte.dte", "grafik.dgr", "C.tsp"}) {
    writeAll(dir / name, "x");
  }
  // The directory named probe.tsp must appear under subdirectories, not files, even though it
  // matches the pattern.
  for (const char* name : {"zeta", "Alpha", "beta", "probe.tsp"}) std::filesystem::create_directory(dir / name);

  const auto listing = listDirectory(dir.path(), "*.tsp");
  ASSERT_TRUE(listing);
  // Texte.dte and grafik.dgr are left out, and the rest sort as a, b, C, VA2000 with case ignored.
  EXPECT_EQ(listing->files, (std::vector<std::string>{"a.TSP", "b.tsp", "C.tsp", "VA2000.TSP"}));
  EXPECT_EQ(listing->subdirectories, (std::vector<std::string>{"Alpha", "beta", "probe.tsp", "zeta"}));
}

TEST(DirectoryListing, NamesDifferingOnlyInCaseKeepAFixedOrder) {
  TempDir dir;
  // Case ties fall back to a fixed order; the expected one puts capitals first, as plain byte
  // order does.
  for (const char* name : {"va2000.tsp", "VA2000.TSP", "Va2000.tsp"}) writeAll(dir / name, "x");
  const auto listing = listDirectory(dir.path(), "*.tsp");
  ASSERT_TRUE(listing);
  EXPECT_EQ(listing->files, (std::vector<std::string>{"VA2000.TSP", "Va2000.tsp", "va2000.tsp"}));
}

TEST(DirectoryListing, FollowsLinksAndSkipsBrokenOnes) {
  TempDir dir;
  writeAll(dir / "echt.tsp", "x");
  std::filesystem::create_directory(dir / "ordner");
  std::filesystem::create_symlink(dir / "echt.tsp", dir / "verweis.tsp");
  std::filesystem::create_directory_symlink(dir / "ordner", dir / "ordnerverweis");
  // The target of this link is never created, so the link is broken and must be left out of both
  // lists.
  std::filesystem::create_symlink(dir / "fehlt.tsp", dir / "kaputt.tsp");
  const auto listing = listDirectory(dir.path(), "*.tsp");
  ASSERT_TRUE(listing);
  EXPECT_EQ(listing->files, (std::vector<std::string>{"echt.tsp", "verweis.tsp"}));
  EXPECT_EQ(listing->subdirectories, (std::vector<std::string>{"ordner", "ordnerverweis"}));
}

TEST(DirectoryListing, EmptyDirectoryGivesEmptyLists) {
  TempDir dir;
  const auto listing = listDirectory(dir.path(), "*.dgr");
  ASSERT_TRUE(listing);
  EXPECT_TRUE(listing->files.empty());
  EXPECT_TRUE(listing->subdirectories.empty());
}

TEST(DirectoryListing, UnreadableDirectoriesGiveNothing) {
  TempDir dir;
  writeAll(dir / "datei.tsp", "x");
  // A missing path and a path to a regular file both give no listing, not an empty one.
  EXPECT_FALSE(listDirectory(dir / "fehlt", "*.tsp"));
  EXPECT_FALSE(listDirectory(dir / "datei.tsp", "*.tsp"));
}

TEST(DirectoryListing, DirectoryWithoutReadPermissionGivesNothing) {
  // Root reads the directory whatever its mode bits, so the check would prove nothing.
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root from reading";
  TempDir dir;
  const auto locked = dir / "gesperrt";
  std::filesystem::create_directory(locked);
  std::filesystem::permissions(locked, std::filesystem::perms::none);
  EXPECT_FALSE(listDirectory(locked, "*.tsp"));
  // Restores access so TempDir's destructor can remove the directory; EXPECT_FALSE doesn't end the
  // test, so this line still runs after a failure.
  std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace lumivox
