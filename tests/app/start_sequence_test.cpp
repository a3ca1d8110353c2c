/*
 * Checks program start-up. A StartSequence gets the data folder and the shipped folders, and
 * begin() and finish() are called in that order. begin() resets settings to their defaults and
 * opens or creates the data files. A file missing from the data folder is copied from a shipped
 * folder, and the help page is also replaced when the shipped copy is newer. The reference
 * graphics are laid over the start of the active set. finish() takes the port from the settings
 * file and copies the column count. In a read-only folder, every file that could not be made is
 * named in one message.
 */
#include "app/start_sequence.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "common/data_file_names.h"
#include "tests/support/temp_dir.h"
#include "tests/support/write_obstacle.h"

namespace lumivox {
namespace {

using testing::readAll;
using testing::TempDir;
using testing::writeAll;

TEST(StartSequence, FirstStartInAnEmptyDirectory) {
  TempDir shipped("shipped");
  TempDir data("data");
  // The shipped folder is empty, so every data file has to be created.
  StartSequence start(data.path(), {shipped.path()});
  start.begin();
  start.finish();

  // The settings file is created with 80 bytes, and its empty port record gives port 1.
  EXPECT_EQ(readAll(data / file_names::settings).size(), 80u);
  EXPECT_EQ(start.settings.port, 1);
  // With nothing shipped, each of these files is created empty.
  for (const char* name : {file_names::font, file_names::activeGraphicSet, file_names::referenceGraphicSet, file_names::textMemory}) {
    EXPECT_TRUE(std::filesystem::exists(data / name)) << name;
    EXPECT_EQ(std::filesystem::file_size(data / name), 0u) << name;
  }
  // appPath ends with a slash.
  EXPECT_EQ(start.settings.appPath, data.path().string() + "/");
}

TEST(StartSequence, ShippedFilesAreCopiedOnlyWhenMissing) {
  TempDir shipped("shipped");
  TempDir data("data");
  writeAll(shipped / file_names::font, "font");
  writeAll(shipped / file_names::referenceGraphicSet, "graphics");
  // The data folder already has a font, so the shipped font is not copied over it.
  writeAll(data / file_names::font, "own font");
  StartSequence start(data.path(), {shipped.path()});
  start.begin();
  start.finish();
  EXPECT_EQ(readAll(data / file_names::font), "own font");
  EXPECT_EQ(readAll(data / file_names::referenceGraphicSet), "graphics");
  // Only the help page appears here, as it is the one shipped file absent from the shipped folder.
  EXPECT_EQ(start.missingShippedFiles, std::vector<std::string>{file_names::help});
}

// The help page is the program's: a newer shipped page replaces the copy, an older one leaves it, and no other
// file is renewed.
TEST(StartSequence, OnlyANewerShippedHelpPageReplacesTheCopy) {
  using namespace std::chrono_literals;
  for (const bool shippedIsNewer : {true, false}) {
    TempDir shipped("shipped");
    TempDir data("data");
    writeAll(shipped / file_names::help, "<html>neue Hilfe</html>");
    writeAll(shipped / file_names::font, "new font");
    writeAll(data / file_names::help, "<html>alte Hilfe</html>");
    writeAll(data / file_names::font, "old font");
    const auto now = std::filesystem::file_time_type::clock::now();
    for (const char* name : {file_names::help, file_names::font}) {
      // The font gets the same times as the help page, so a newer shipped font would show if it
      // were renewed too.
      std::filesystem::last_write_time(shipped / name, shippedIsNewer ? now : now - 1h);
      std::filesystem::last_write_time(data / name, shippedIsNewer ? now - 1h : now);
    }
    StartSequence start(data.path(), {shipped.path()});
    start.begin();
    start.finish();
    EXPECT_EQ(readAll(data / file_names::help), shippedIsNewer ? "<html>neue Hilfe</html>" : "<html>alte Hilfe</html>")
        << shippedIsNewer;
    EXPECT_EQ(readAll(data / file_names::font), "old font") << shippedIsNewer;
  }
}

// The reference is nine bytes, so only the first nine bytes of the active set are overwritten and
// its longer rest stays.
TEST(StartSequence, ReferenceGraphicsAreLaidOverTheActiveSet) {
  TempDir data("data");
  writeAll(data / file_names::referenceGraphicSet, "REFERENCE");
  writeAll(data / file_names::activeGraphicSet, "edited in the last run, longer");
  StartSequence start(data.path(), {});
  start.begin();
  start.finish();
  // "edited in" is nine characters, so it becomes "REFERENCE" and " the last run, longer" follows
  // unchanged.
  EXPECT_EQ(readAll(data / file_names::activeGraphicSet), "REFERENCE the last run, longer");
}

class StartInAReadOnlyFolder : public ::testing::Test {
 protected:
  // Runs `check` with the data folder read-only; true when it held.
  bool whileReadOnly(const std::function<bool()>& check) {
    // held is true only if the read-only folder was set up, stayed unchanged and the failure was
    // reported. skipped carries a reason when the obstacle cannot be set up.
    const auto outcome = testing::writeObstructed(testing::WriteObstacle::ReadOnlyFolder, data.path(), check);
    if (outcome.skipped) skipReason = *outcome.skipped;
    return outcome.setUp && outcome.folderUnchanged && outcome.failureReported;
  }

  TempDir data{"data"};
  std::string skipReason;
};

TEST_F(StartInAReadOnlyFolder, OneMessageNamesEveryFileThatCouldNotBeMade) {
  const bool held = whileReadOnly([this] {
    StartSequence start(data.path(), {});
    start.begin();
    start.finish();
    // A single message names all five files, joins the last one with "und" and uses the critical
    // icon.
    return start.writeFailure ==
           Message{"Die Dateien VA2000.ini, VE2004_2.DFN, VA2000.DGR, orig_gs.dgs und VA2000.TSP können nicht "
                   "geschrieben werden !",
                   " F e h l e r !", MessageIcon::Critical};
  });
  // The skip is decided after the run because GTEST_SKIP cannot be used inside the lambda.
  if (!skipReason.empty()) GTEST_SKIP() << skipReason;
  EXPECT_TRUE(held);
}

// The active set already begins with the reference, so nothing needs writing and notWritten stays
// empty although the folder is read-only.
TEST_F(StartInAReadOnlyFolder, AnActiveSetThatAlreadyMatchesIsNotWritten) {
  writeAll(data / file_names::referenceGraphicSet, "REFERENCE");
  writeAll(data / file_names::activeGraphicSet, "REFERENCE and more");
  writeAll(data / file_names::font, "font");
  writeAll(data / file_names::textMemory, "\r");
  const bool held = whileReadOnly([this] {
    std::vector<std::string> notWritten;
    openDataFiles(data.path(), notWritten);
    return notWritten.empty();
  });
  if (!skipReason.empty()) GTEST_SKIP() << skipReason;
  EXPECT_TRUE(held);
}

TEST(StartSequence, DefaultsAndStoredPort) {
  TempDir data("data");
  std::string ini(80, '\0');
  // The port record at bytes 24..27 holds "12", which finish() must read.
  ini.replace(24, 2, "12");
  writeAll(data / file_names::settings, ini);
  StartSequence start(data.path(), {});
  // These preset values are overwritten by begin().
  start.settings.serviceUnlocked = true;
  start.settings.baudText = "38400";
  start.begin();
  EXPECT_FALSE(start.settings.serviceUnlocked);
  EXPECT_EQ(start.settings.baudText, "19200");
  // The line text is baud, parity letter, data bits and stop bits.
  EXPECT_EQ(settingsText(start.settings), "19200,N,8,2");
  // The column count is set between begin() and finish(), and finish() copies it into simColumns.
  start.settings.columnCount = 95;
  start.finish();
  EXPECT_EQ(start.settings.port, 12);
  EXPECT_EQ(start.settings.simColumns, 95);
  // finish() writes the marker record at bytes 36..39.
  EXPECT_EQ(readAll(data / file_names::settings).substr(36, 4), "sp. ");
}

TEST(ProgramSettings, LineSettingsOfThePortWindowsChoices) {
  struct Case {
    const char* baud;
    const char* parity;
    const char* dataBits;
    const char* stopBits;
    LineSettings line;
  };
  // Parity codes 3, 2 and 1 become N, E and O, and a trailing space after the baud is accepted. An
  // unreadable baud gives the default LineSettings as a whole, not just a default baud.
  const Case cases[] = {
      {"19200", "3", "8", "2", {19200, 'N', 8, 2}},
      {"9600 ", "2", "7", "1", {9600, 'E', 7, 1}},
      {"4800", "1", "5", "2", {4800, 'O', 5, 2}},
      {"schnell", "3", "8", "2", {}},  // unreadable: the defaults
  };
  for (const Case& c : cases) {
    ProgramSettings settings;
    settings.baudText = c.baud;
    settings.parityCode = c.parity;
    settings.dataBitsText = c.dataBits;
    settings.stopBitsText = c.stopBits;
    EXPECT_EQ(lineSettingsOf(settings), c.line) << c.baud;
  }
}

}  // namespace
}  // namespace lumivox
