/*
 * Tests ProgramModel against a real settings file in a temporary directory and a scripted port on
 * virtual time. Each named store replaces only its own 4-byte little-endian record, and the stored
 * sliders and cursor read back within their range. The port window and the display search both
 * reopen the link and store the port. Text and graphic fetches switch the active files only when
 * they succeed. The service unlock ends at the next start, and a failed settings write is reported
 * once.
 */
#include "app/program_model.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/data_file_names.h"
#include "tests/support/emulated_sign.h"
#include "tests/support/recording_view.h"
#include "tests/support/scripted_port.h"
#include "tests/support/temp_dir.h"
#include "tests/support/virtual_host.h"

namespace lumivox {
namespace {

using testing::readAll;
using testing::ScriptedPort;
using testing::TempDir;
using testing::VirtualHost;

// A started program on virtual time: its data directory, its model and a link whose far end is scripted.
struct RunningProgram {
  TempDir data{"model"};
  StartSequence start{data.path(), {}};
  ProgramModel model{start};
  VirtualHost host;
  ScriptedPort port{host, {1, 2, 3, 12}};
  DisplayLink link{port, host};

  RunningProgram() {
    model.beginStart();
    model.finishStart();
  }

  // The four bytes of a record as the file holds them.
  std::string record(int number) const {
    // Records are 4 bytes and numbered from 1, so record n starts at byte (n - 1) × 4; record 11
    // starts at byte 40.
    return readAll(data / file_names::settings).substr(static_cast<std::size_t>(number - 1) * 4, 4);
  }
  std::string settingsFile() const { return readAll(data / file_names::settings); }
};

// The lowest byte comes first: 1234 (0x04D2) gives 0xD2, 0x04, 0, 0.
std::string littleEndian(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  return {static_cast<char>(bits), static_cast<char>(bits >> 8), static_cast<char>(bits >> 16),
          static_cast<char>(bits >> 24)};
}

TEST(ProgramModel, EachNamedChangeWritesItsOwnRecordOnly) {
  struct Case {
    const char* change;
    std::function<void(ProgramModel&)> apply;
    int record;
    std::string bytes;
    std::function<bool(const ProgramModel&)> readBack;
  };
  const Case cases[] = {
      {"slot", [](ProgramModel& m) { m.storeSlot(37); }, 11, littleEndian(37),
       [](const ProgramModel& m) { return m.storedSlot() == 37; }},
      {"cursor", [](ProgramModel& m) { m.storeCursor(1234); }, 16, littleEndian(1234),
       [](const ProgramModel& m) { return m.storedCursor() == 1234; }},
      {"first running text", [](ProgramModel& m) { m.storeRunningTextChoice(true); }, 9, littleEndian(48),
       [](const ProgramModel& m) { return m.firstRunningTextChosen(); }},
      {"second running text", [](ProgramModel& m) { m.storeRunningTextChoice(false); }, 9, littleEndian(49),
       [](const ProgramModel& m) { return !m.firstRunningTextChosen(); }},
  };
  for (const Case& c : cases) {
    // A fresh program per case, so each case compares against an untouched settings file.
    RunningProgram p;
    const std::string before = p.settingsFile();
    c.apply(p.model);
    std::string expected = before;
    // The expected file is the old one with only the case's record replaced, so any change to
    // another record fails the comparison.
    expected.replace(static_cast<std::size_t>(c.record - 1) * 4, 4, c.bytes);
    EXPECT_EQ(p.settingsFile(), expected) << c.change;
    EXPECT_TRUE(c.readBack(p.model)) << c.change;
  }
}

TEST(ProgramModel, SlidersGoIntoRecords14And15AndComeBackWithinTheirRange) {
  RunningProgram p;
  p.model.storeSliders(12345, 7);
  EXPECT_EQ(p.record(14), littleEndian(12345));
  EXPECT_EQ(p.record(15), littleEndian(7));
  // The argument is the upper limit: 12345 passes under 20000 but reads as 100 under a limit of
  // 100, and a stored -5 reads as 0.
  EXPECT_EQ(p.model.storedTextSlider(20000), 12345);
  EXPECT_EQ(p.model.storedTextSlider(100), 100);
  EXPECT_EQ(p.model.storedEffectSlider(10), 7);
  p.model.storeSliders(-5, 3);
  EXPECT_EQ(p.model.storedTextSlider(100), 0);
}

TEST(ProgramModel, ACursorRecordBelowZeroReadsAsTheStart) {
  RunningProgram p;
  // The largest size_t is stored as a record below zero.
  p.model.storeCursor(static_cast<std::size_t>(-1));
  EXPECT_EQ(p.model.storedCursor(), 0u);
}

TEST(ProgramModel, AcceptedPortSettingsReopenAndStoreTheChosenPort) {
  struct Case {
    std::optional<int> acceptedColumns;
    bool reopened;
  } cases[] = {{120, true}, {std::nullopt, false}};
  for (const Case& c : cases) {
    RunningProgram p;
    const std::uint8_t columnsBefore = p.model.settings().columnCount;
    const std::string portRecordBefore = p.record(7);
    PortChoice choice;
    choice.port = 12;
    choice.baudOption = 5;  // 9600
    choice.parityOption = 2;
    // The case with no accepted column count stands for a window closed without an accepted column
    // count, which leaves the link and the port record alone.
    p.model.closePortSettings(choice, c.acceptedColumns, p.link);

    // The options are kept however the window closed.
    EXPECT_EQ(p.model.settings().port, 12);
    EXPECT_EQ(settingsText(p.model.settings()), "9600,E,8,2");
    if (c.reopened) {
      EXPECT_EQ(p.port.openPort, 12);
      EXPECT_EQ(p.port.openSettings, "9600,E,8,2");
      // The port record holds the number as characters followed by zero bytes.
      EXPECT_EQ(p.record(7), std::string("12\0\0", 4));
      EXPECT_EQ(p.model.settings().columnCount, 120);
      EXPECT_EQ(p.model.settings().simColumns, 120);
    } else {
      EXPECT_TRUE(p.port.openedPorts.empty());
      EXPECT_EQ(p.record(7), portRecordBefore);
      EXPECT_EQ(p.model.settings().columnCount, columnsBefore);
    }
  }
}

TEST(ProgramModel, TheSearchStoresTheFoundPortAsThePortWindowDoes) {
  RunningProgram p;
  p.port.responder = [&p](const Bytes& written, ScriptedPort& port) {
    // Only port 3 answers the status query. The column count 64 checked below comes from this
    // reply.
    if (port.openPort == 3 && written == Bytes{StatusQueryByte}) port.answer({7, 64, 25, 'L', 'X'}, 4000);
  };
  const SearchOutcome outcome = p.model.searchDisplay(p.link);
  ASSERT_EQ(outcome.foundPort, 3);
  EXPECT_EQ(p.model.settings().port, 3);
  // Port 3 is written with a space after it, filling two characters.
  EXPECT_EQ(p.record(7), std::string("3 \0\0", 4));
  EXPECT_EQ(p.port.openPort, 3);
  // The found port is opened with these settings, whatever options were stored before.
  EXPECT_EQ(p.port.openSettings, "19200,N,8,2");
  EXPECT_EQ(p.model.settings().columnCount, 64);
  EXPECT_EQ(p.model.settings().simColumns, 64);
}

TEST(ProgramModel, FileChangesNameTheActiveFiles) {
  RunningProgram p;
  const std::filesystem::path elsewhere = p.data / "elsewhere";
  p.model.useTextFile(elsewhere / "werbung.tsp");
  p.model.useGraphicFile(elsewhere / "bilder.dgr");
  EXPECT_EQ(p.model.files().textFile(), elsewhere / "werbung.tsp");
  EXPECT_EQ(p.model.files().graphicFile(), elsewhere / "bilder.dgr");
  // The pixel editor's save names the file without its extension.
  p.model.useSavedGraphicSet(elsewhere / "eigene");
  // The saved name is split into its directory and a file name with ".dgr" added.
  EXPECT_EQ(p.model.files().graphicDir, elsewhere);
  EXPECT_EQ(p.model.files().graphicName, "eigene.dgr");
}

TEST(ProgramModel, FetchesNameWhatWasReadAndNoteTheImage) {
  RunningProgram p;
  const DataFiles before = p.model.files();
  testing::EmulatedSign display;
  testing::RecordingView view;
  EditorSession session = openEditorSession(before.appPath, 0);

  // With the line gone, both fetches fail and leave the active files and the image flag as they
  // were.
  display.sign.injectFault(Fault::of(FaultKind::LineVanishes));
  EXPECT_NE(p.model.fetchTexts(display.link, session, view), TransferOutcome::Done);
  EXPECT_FALSE(p.model.fetchGraphicSet(display.link, view));
  EXPECT_FALSE(p.model.imageFetched());
  EXPECT_EQ(p.model.files().textFile(), before.textFile());
  EXPECT_EQ(p.model.files().graphicFile(), before.graphicFile());

  testing::EmulatedSign workingDisplay;
  ASSERT_EQ(p.model.fetchTexts(workingDisplay.link, session, view), TransferOutcome::Done);
  EXPECT_TRUE(p.model.imageFetched());
  // A successful text fetch points the text file at the fetched copy in the app directory and
  // marks the image as fetched.
  EXPECT_EQ(p.model.files().textFile(), before.appPath / file_names::fetchedTexts);
  ASSERT_TRUE(p.model.fetchGraphicSet(workingDisplay.link, view));
  EXPECT_EQ(p.model.files().graphicFile(), before.appPath / file_names::fetchedGraphicSet);
}

TEST(ProgramModel, ServiceUnlockLastsUntilTheNextStart) {
  RunningProgram p;
  EXPECT_FALSE(p.model.settings().serviceUnlocked);
  p.model.unlockService();
  EXPECT_TRUE(p.model.settings().serviceUnlocked);
  // Starting again clears the unlock.
  p.model.beginStart();
  EXPECT_FALSE(p.model.settings().serviceUnlocked);
}

TEST(ProgramModel, TheFetchedImageIsForgottenWhenTheEditorOpens) {
  RunningProgram p;
  testing::EmulatedSign display;
  TimerTable table;
  // A timer fetch also marks the image as fetched.
  ASSERT_EQ(p.model.fetchTimers(display.link, table, {}), TimerTransferResult::Done);
  EXPECT_TRUE(p.model.imageFetched());
  p.model.forgetFetchedImage();
  EXPECT_FALSE(p.model.imageFetched());
}

TEST(ProgramModel, LedColoursAreKeptForTheNextOpening) {
  RunningProgram p;
  p.model.storeLedColours({1, 2, 3}, {4, 5, 6});
  EXPECT_EQ(p.model.ledDrawing().ledOnColor, (Rgb{1, 2, 3}));
  EXPECT_EQ(p.model.ledDrawing().ledOffColor, (Rgb{4, 5, 6}));
}

TEST(ProgramModel, AFailedRecordWriteIsToldOnce) {
  RunningProgram p;
  // A directory in the place of the file can be neither read nor replaced.
  std::filesystem::remove(p.data / file_names::settings);
  std::filesystem::create_directory(p.data / file_names::settings);
  p.model.storeSlot(3);
  p.model.storeCursor(5);
  const auto failure = p.model.takeSettingsWriteFailure();
  ASSERT_TRUE(failure);
  EXPECT_NE(failure->text.find(file_names::settings), std::string::npos);
  // This write fails too, but the failure was already taken, so nothing more is reported.
  p.model.storeSlot(4);
  EXPECT_FALSE(p.model.takeSettingsWriteFailure());
}

}  // namespace
}  // namespace lumivox
