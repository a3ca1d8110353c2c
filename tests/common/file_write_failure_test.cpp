// Every file the programs write, under each way a write can fail: the old file stays byte for byte and the
// failure is reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "app/data_files.h"
#include "app/settings_file.h"
#include "app/start_sequence.h"
#include "common/data_file_names.h"
#include "common/shared_texts.h"
#include "graphics/graphic_send.h"
#include "graphics/graphic_set_save.h"
#include "link/port_map.h"
#include "tests/support/emulated_sign.h"
#include "tests/support/recording_view.h"
#include "tests/support/temp_dir.h"
#include "tests/support/write_obstacle.h"
#include "textmem/editor_session.h"
#include "textmem/memory_image.h"
#include "textmem/rtf_document.h"
#include "textmem/text_area.h"
#include "textmem/text_files.h"
#include "textmem/text_transfer.h"
#include "textmem/texts.h"
#include "timers/timer_file.h"
#include "timers/timer_transfer.h"

namespace lumivox {
namespace {

using testing::readAll;
using testing::TempDir;
using testing::WriteObstacle;
using testing::writeAll;

using Folder = std::filesystem::path;

// Old content for the memory image file: MemoryImage::size bytes where byte i is i * 7 + 3
// truncated to a char (3, 10, 17, …). Neighbouring bytes differ, so a rewrite with one repeated
// byte would not match it.
std::string imagePattern() {
  std::string image(MemoryImage::size, '\0');
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<char>(i * 7 + 3);
  return image;
}

// True when any message the host showed matches the expected one in text, title and icon. Other
// messages shown before or after it do not matter.
bool saysNotWritten(const testing::VirtualHost& host, const Message& expected) {
  return std::any_of(host.messages.begin(), host.messages.end(), [&expected](const auto& shown) {
    return shown.text == expected.text && shown.title == expected.title && shown.icon == expected.icon;
  });
}

// A transfer of the texts with an emulated sign; true when it said that a file could not be written.
using TextTransfer = std::function<TransferOutcome(DisplayLink&, EditorSession&, const Folder&, TransferView&)>;

// Each call gets a fresh emulated sign, editor session and recording view. The transfer's own
// TransferOutcome is dropped; only the message on the sign's host decides the result.
bool textTransferSaysNotWritten(const Folder& folder, TextTransfer transfer) {
  testing::EmulatedSign sign;
  EditorSession session;
  testing::RecordingView view;
  transfer(sign.link, session, folder, view);
  return saysNotWritten(sign.host, textmem_texts::fileNotWritten);
}

// Maps each file name directly in the folder to its full content, without entering subfolders.
// Comparing two such maps catches files that appear or disappear, not only changed ones.
std::map<std::string, std::string> folderContent(const Folder& folder) {
  std::map<std::string, std::string> content;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    content[entry.path().filename().string()] = readAll(entry.path());
  }
  return content;
}

// One file the programs write. what labels every failure, oldFiles go into a fresh folder before
// write runs, and both tests below use the same case.
struct FileCase {
  const char* what;
  std::map<std::string, std::string> oldFiles;
  // Writes into the folder; true when the failure was reported the way the program reports it.
  std::function<bool(const Folder&)> write;
};

// Builds the cases anew for each caller. Only the last case uses the shipped folder, which it
// captures by value, so the lambda stays valid after this function returns.
std::vector<FileCase> fileCases(const Folder& shipped) {
  const std::string image = imagePattern();
  const std::string oldIni = std::string(24, '\x01') + "3 \0\0" + std::string(52, '\x02');
  return {
      {"anzeige.dat and Texte.dte, fetched from the sign",
       {{file_names::memoryImage, image}, {file_names::fetchedTexts, "\ralte Texte\r"}},
       [](const Folder& folder) { return textTransferSaysNotWritten(
             folder, [imageFetched = false](DisplayLink& link, EditorSession& session, const Folder& into,
                                            TransferView& view) mutable {
               // mutable makes the captured flag a non-const lvalue inside the call. Each run of
               // the case builds a new inner lambda, so the flag starts false every time.
               return fetchTexts(link, session, into, imageFetched, view);
             });
       }},
      {"text area of anzeige.dat, after a send",
       {{file_names::memoryImage, image}},
       [](const Folder& folder) { return textTransferSaysNotWritten(folder, sendTexts); }},
      {"graphic area of anzeige.dat, after a send",
       {{file_names::memoryImage, image}, {"probe.dgr", std::string(260, '\x55')}},
       [](const Folder& folder) {
         testing::EmulatedSign sign;
         // Both checks must hold: the send itself reports GraphicSendResult::SentImageNotSaved,
         // and the host showed the message naming the memory image file. A send that fails
         // outright does not count.
         return sendGraphics(sign.link, folder / "probe.dgr", folder / file_names::memoryImage) ==
                    GraphicSendResult::SentImageNotSaved &&
                saysNotWritten(sign.host, shared_texts::namedFileNotWritten(file_names::memoryImage));
       }},
      {"parameter block of anzeige.dat, kept by the timer window",
       {{file_names::memoryImage, image}},
       [](const Folder& folder) { return !storeTimerTable(folder / file_names::memoryImage, TimerTable{}, 80); }},
      {"te.ret",
       {{file_names::editorSlots, "alt\r\n"}},
       [](const Folder& folder) {
         EditorSession session;
         // Passes only when the save returns exactly textmem_texts::fileNotWritten; any other
         // returned message fails the case.
         return textspeicher_retten(session, folder) == textmem_texts::fileNotWritten;
       }},
      {"RTF.rtf",
       {{file_names::editorRichText, "{\\rtf1 alt}"}},
       [](const Folder& folder) {
         return writeRtfCopy(folder, neu_rt2(Bytes{'n', 'e', 'u'})) ==
                shared_texts::namedFileNotWritten(file_names::editorRichText);
       }},
      {"a record of VA2000.ini",
       {{file_names::settings, oldIni}},
       [](const Folder& folder) {
         SettingsFile settings(folder / file_names::settings);
         // writeNumber must report false, and takeWriteFailure must then yield the message naming
         // the settings file.
         return !settings.writeNumber(SettingsFile::firstSliderRecord, 77) &&
                settings.takeWriteFailure() == shared_texts::namedFileNotWritten(file_names::settings);
       }},
      {"VA2000.ini made anew over a short one",
       {{file_names::settings, "kurz, zu kurz"}},
       [](const Folder& folder) { return !SettingsFile(folder / file_names::settings).open(); }},
      {"VA2000.ini at start",
       {{file_names::settings, oldIni},
        {file_names::font, "font"},
        {file_names::activeGraphicSet, "REFERENZ"},
        {file_names::referenceGraphicSet, "REFERENZ"},
        {file_names::textMemory, "\r"},
        {file_names::help, "<html>"}},
       [](const Folder& folder) {
         // No shipped folders are given. begin runs before finish, and the failure is read from
         // writeFailure once both have run.
         StartSequence start(folder, {});
         start.begin();
         start.finish();
         return start.writeFailure == shared_texts::namedFileNotWritten(file_names::settings);
       }},
      {"ports.map",
       {{file_names::portMap, "COM3=/dev/ttyUSB0\n"}},
       [](const Folder& folder) { return !PortMap::enter(folder, 3, "/dev/ttyUSB9").has_value(); }},
      {"a text memory file",
       {{"eigene.tsp", "\ralt\r"}},
       [](const Folder& folder) {
         Slots slots;
         slots[0] = Bytes{'n', 'e', 'u'};
         // Only slot 0 is filled. The write must return textmem_texts::fileNotWritten, the same
         // message the fetch and send cases look for on the sign's host.
         return writeTextMemoryFile(folder / "eigene.tsp", slots) == textmem_texts::fileNotWritten;
       }},
      {"a graphic set file",
       {{"eigene.dgr", std::string(300, '\x11')}, {file_names::activeGraphicSet, std::string(300, '\x22')}},
       [](const Folder& folder) {
         testing::VirtualHost host;
         host.answers.push_back(false);  // when it is written: not the active set
         // The base name has no extension, yet the expected message names "eigene.dgr", so the
         // message must carry the name the save writes to. The outcome must also be
         // GraphicSaveOutcome::NotWritten.
         return saveGraphicSetAs(host, folder / "eigene", GraphicSet{}, folder / file_names::activeGraphicSet) ==
                    GraphicSaveOutcome::NotWritten &&
                saysNotWritten(host, shared_texts::namedFileNotWritten("eigene.dgr"));
       }},
      {"the active graphic set laid over at start",
       {{file_names::activeGraphicSet, "edited in the last run"},
        {file_names::referenceGraphicSet, "REFERENZ"},
        {file_names::font, "font"},
        {file_names::textMemory, "\r"}},
       [](const Folder& folder) {
         std::vector<std::string> notWritten;
         openDataFiles(folder, notWritten);
         // openDataFiles appends the name of each file it could not write. Exactly one name is
         // expected, so the reference set, which is only read, must not show up.
         return notWritten == std::vector<std::string>{file_names::activeGraphicSet};
       }},
      {"a timer table file",
       {{"plan.tim", "alte Zeitschaltuhr"}},
       [](const Folder& folder) { return saveTimerTableFile(folder / "plan.tim", TimerTable{}).has_value(); }},
      {"Texte.dte",
       {{file_names::fetchedTexts, "\ralte Texte\r"}},
       [](const Folder& folder) {
         // A full text area: MemoryImage::textAreaSize bytes, all 0x0D.
         return writeTexteDte(folder, Bytes(MemoryImage::textAreaSize, 0x0D)) == textmem_texts::fileNotWritten;
       }},
      {"a shipped file copied in",
       {{file_names::referenceGraphicSet, "REFERENZ"}, {file_names::help, "<html>"}},
       [shipped](const Folder& folder) {
         // The target folder has no font file, so the font is the file to copy from the shipped
         // folder. The returned list must name exactly that file.
         return installShippedFiles(folder, {shipped}) == std::vector<std::string>{file_names::font};
       }},
  };
}

// The test below runs once for each WriteObstacle listed in the instantiation at the end.
class FileWriteFailure : public ::testing::TestWithParam<WriteObstacle> {};

TEST_P(FileWriteFailure, EveryFileKeepsItsOldContentAndTheFailureIsReported) {
  TempDir shipped("shipped");
  writeAll(shipped / file_names::font, "the shipped character set");
  for (const FileCase& c : fileCases(shipped.path())) {
    TempDir dir("files");
    for (const auto& [name, content] : c.oldFiles) writeAll(dir / name, content);
    // Old files are written before the obstacle is put in place. writeObstructed then runs the
    // case's write under the obstacle and reports on setup, the failure report and the folder.
    const auto outcome = testing::writeObstructed(GetParam(), dir.path(), [&] { return c.write(dir.path()); });
    // GTEST_SKIP returns from the whole test, so an obstacle that cannot be set up skips all
    // remaining cases, not just this one.
    if (outcome.skipped) GTEST_SKIP() << *outcome.skipped;
    // ASSERT stops at the first case whose obstacle was not set up; the checks below would then
    // prove nothing.
    ASSERT_TRUE(outcome.setUp) << c.what;
    EXPECT_TRUE(outcome.failureReported) << c.what;
    EXPECT_TRUE(outcome.folderUnchanged) << c.what;
    // Besides the folder-wide check, each old file is compared by name with the content it had
    // before the write.
    for (const auto& [name, content] : c.oldFiles) EXPECT_EQ(readAll(dir / name), content) << c.what << ": " << name;
  }
}

// The cases above would prove nothing if their writers did not write: here they do.
TEST(FileWrite, EveryCaseWritesWhenNothingStandsInTheWay) {
  TempDir shipped("shipped");
  writeAll(shipped / file_names::font, "the shipped character set");
  for (const FileCase& c : fileCases(shipped.path())) {
    TempDir dir("files");
    for (const auto& [name, content] : c.oldFiles) writeAll(dir / name, content);
    const auto before = folderContent(dir.path());
    // c.write returns true only when a failure was reported, so false is required here. The folder
    // must also differ from the snapshot taken before the write.
    EXPECT_FALSE(c.write(dir.path())) << c.what;
    EXPECT_NE(folderContent(dir.path()), before) << c.what;
  }
}

// Three obstacles. The name generator turns each one into a readable test-name suffix through
// testing::nameOf.
INSTANTIATE_TEST_SUITE_P(Obstacles, FileWriteFailure,
                         ::testing::Values(WriteObstacle::FileSizeLimit, WriteObstacle::FullFileSystem,
                                           WriteObstacle::ReadOnlyFolder),
                         [](const auto& info) { return std::string(testing::nameOf(info.param)); });

}  // namespace
}  // namespace lumivox
