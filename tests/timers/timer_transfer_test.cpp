/*
 * Tests that move the timer table between the program and an emulated sign running on virtual
 * time. The table travels both in the sign's parameter block and in the memory image file, and in
 * timer files. Each test starts from an image file filled with a byte pattern, so any byte written
 * outside the block shows. Sends first read the column count from the sign's status reply. Fetches
 * set the imageFetched flag only when both the exchange and the image file write succeed. Faults
 * injected into the emulator check that a failed exchange leaves the table, the image file and any
 * timer file as they were.
 */
#include "timers/timer_transfer.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "common/data_file_names.h"
#include "emulator/display_emulator.h"
#include "emulator/emulator_port.h"
#include "link/display_search.h"
#include "tests/support/temp_dir.h"
#include "tests/support/virtual_host.h"
#include "timers/parameter_block.h"
#include "timers/timer_file.h"

namespace lumivox {
namespace {

using testing::readAll;
using testing::TempDir;
using testing::writeAll;

constexpr std::size_t blockOffset = MemoryImage::parameterBlockOffset;

// Mixes active and passive rows, "xx" and partial "x5"/"4x" texts, both ends of the row range, and
// an AL mark on a passive row, so a round trip must keep each of them.
TimerTable sampleTable() {
  TimerTable table;
  table.blockOn = true;
  table.row(1) = {true, "tägl.", "xx", "xx", "06", "00", "01"};
  table.row(5) = {true, "Mo.-Fr.", "xx", "xx", "07", "30", "12"};
  table.row(9) = {false, "Sa./So.", "12", "24", "18", "x5", "61"};
  table.row(32) = {true, "So.", "02", "29", "xx", "4x", "62"};
  table.alRow = 9;
  return table;
}

// Every byte distinct from its neighbours, so a write outside its area shows.
std::string patternImage() {
  std::string image(MemoryImage::size, '\0');
  // Neighbouring bytes differ by 7 modulo 251, so they are never equal: byte 0 is 0, byte 1 is 7,
  // and byte 36 is 252 % 251 = 1.
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<char>(i * 7 % 251);
  return image;
}

std::string textOf(const ParameterBlock& block) { return std::string(block.begin(), block.end()); }

// Persistent faults stay in force across retries, so every wake and resend meets the same fault.
Fault persistent(FaultKind kind) {
  Fault fault = Fault::of(kind);
  fault.persistent = true;
  return fault;
}

// The program's link talking to an emulated sign on virtual time, with a data directory of its own.
class TimerTransfer : public ::testing::Test {
 protected:
  TimerTransfer() {
    // The host's clock is tied to the emulated port's arrival times, so waits in the link can be
    // served from virtual time.
    host.nextInputMicros = [this] { return port.nextArrivalMicros(); };
    port.open(1, LineSettings{});
    writeAll(imageFile, patternImage());
  }

  // The column count as the program learns it: from the sign's status reply.
  std::uint8_t columnsFromStatus() {
    const DisplayLink::StatusAnswer answer = link.queryDisplayStatus(5, 40);
    EXPECT_TRUE(identifiesDisplay(answer.bytes, answer.ticks));
    // at(1) throws if the reply is shorter than two bytes, instead of reading past it.
    return answer.bytes.at(1);
  }
  // Lets the sign finish storing before the next exchange.
  void letTheSignStore() { host.nowMicros += 2'000'000; }
  std::string signBlock() const {
    // The block runs from its offset to the end of the image. The image tests below compare it
    // against the whole parameter block on the same basis.
    return std::string(sign.image().begin() + static_cast<std::ptrdiff_t>(blockOffset), sign.image().end());
  }
  std::size_t errorBoxes() const { return host.transferErrors(); }

  // Declaration order matters: the port reads host's clock and wraps sign, and link takes port and
  // host. Reordering these members would hand references to objects not yet built.
  testing::VirtualHost host;
  DisplayEmulator sign{DisplayEmulatorConfig{.columns = 95}};
  EmulatorPort port{sign, [this] { return host.nowMicros; }, 1};
  DisplayLink link{port, host};
  TempDir dir{"timers"};
  std::filesystem::path imageFile = dir / file_names::memoryImage;
  // Passed to the fetch functions, which set it only on a complete success.
  bool imageFetched = false;
};

TEST_F(TimerTransfer, SendPutsTheBlockOnTheSignAndIntoTheImageFileOnly) {
  const std::uint8_t columns = columnsFromStatus();
  EXPECT_EQ(columns, 95);
  // Set before the send, so the expectation afterwards shows that the send itself clears the busy
  // pointer.
  host.busyPointer = true;
  EXPECT_EQ(sendTimerTable(link, sampleTable(), columns, imageFile), TimerTransferResult::Done);

  const std::string block = textOf(buildParameterBlock(sampleTable(), 95));
  EXPECT_EQ(signBlock(), block);
  EXPECT_EQ(sign.columns(), 95);
  std::string expected = patternImage();
  // The expected file is the pattern with only the block replaced; every other byte must survive
  // the send.
  expected.replace(blockOffset, block.size(), block);
  EXPECT_EQ(readAll(imageFile), expected);
  EXPECT_TRUE(host.messages.empty()) << "a successful send shows no message";
  EXPECT_FALSE(host.busyPointer);
  // Advancing 50 ms of virtual time without a tick change shows the send stopped the link's timer.
  const auto ticks = link.exchange().tickCount();
  host.nowMicros += 50'000;
  EXPECT_EQ(link.exchange().tickCount(), ticks) << "the link timer is off";
}

TEST_F(TimerTransfer, FetchGivesBackWhatWasSent) {
  ASSERT_EQ(sendTimerTable(link, sampleTable(), 95, imageFile), TimerTransferResult::Done);
  letTheSignStore();
  TimerTable table;
  std::size_t lastProgress = 0;
  EXPECT_EQ(fetchTimerTable(link, imageFile, imageFetched, table, [&](std::size_t n) { lastProgress = n; }),
            TimerTransferResult::Done);
  EXPECT_EQ(table, sampleTable());
  EXPECT_TRUE(imageFetched);
  // The progress callback's last count covers at least the whole memory image.
  EXPECT_GE(lastProgress, MemoryImage::size);
  // After a fetch the image file holds the sign's full image, not just the block.
  EXPECT_EQ(readAll(imageFile), std::string(sign.image().begin(), sign.image().end()));
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(TimerTransfer, TimerFilesTravelThroughTheSign) {
  const auto sentFile = dir / "gesendet.tim";
  const auto fetchedFile = dir / "geholt.tim";
  TimerTable fileTable = sampleTable();
  fileTable.alRow.reset();
  const Bytes fileBytes = timerTableFileBytes(fileTable);
  writeAll(sentFile, std::string(fileBytes.begin(), fileBytes.end()));

  const auto sent = sendTimerTableFile(link, sentFile, imageFile, columnsFromStatus());
  EXPECT_EQ(sent, (TimerFileTransfer{std::nullopt, TimerTransferResult::Done}));
  letTheSignStore();
  const auto fetched = fetchTimerTableFile(link, imageFile, imageFetched, fetchedFile);
  EXPECT_EQ(fetched, (TimerFileTransfer{std::nullopt, TimerTransferResult::Done}));
  EXPECT_EQ(readAll(fetchedFile), readAll(sentFile));
  // The column count inside the stored block comes from the status reply, here 95.
  EXPECT_EQ(sign.image()[blockOffset + parameter_block::columnCountOffset], 95);
}

TEST_F(TimerTransfer, SendingAFileKeepsTheAlMarkAndWhatAShortFileLacks) {
  ASSERT_TRUE(storeTimerTable(imageFile, sampleTable(), 95));
  const auto shortFile = dir / "kurz.tim";
  // The header is followed by " 0", which turns the block switch off, and by one row line whose
  // first field is the active flag. The expected table below shows the result: row 1 becomes
  // passive "Di." with 03 to 07. Rows 5, 9 and 32 and the AL mark on row 9 stay as the image file
  // held them.
  writeAll(shortFile, "Timerfeld\r\n 0\r\n0;Di.;03;04;05;06;07\r\n");
  ASSERT_EQ(sendTimerTableFile(link, shortFile, imageFile, 95).transfer, TimerTransferResult::Done);

  TimerTable expected = sampleTable();
  expected.blockOn = false;
  expected.row(1) = {false, "Di.", "03", "04", "05", "06", "07"};
  EXPECT_EQ(signBlock(), textOf(buildParameterBlock(expected, 95)));
  EXPECT_EQ(loadTimerTable(imageFile), expected);
}

// A file that does not parse as a timer table is refused before any exchange. The result is a file
// message and no transfer result, the sign's image revision is unchanged and the image file keeps
// its pattern.
TEST_F(TimerTransfer, RefusedTimerFileSendsNothing) {
  const auto revision = sign.imageRevision();
  const auto notATable = dir / "texte.tsp";
  writeAll(notATable, "\r\rHallo\r");
  const auto result = sendTimerTableFile(link, notATable, imageFile, 95);
  ASSERT_TRUE(result.fileMessage.has_value());
  EXPECT_EQ(result.fileMessage->text, "Die Datei " + notATable.string() + " ist keine Timertabelle ");
  EXPECT_FALSE(result.transfer.has_value());
  EXPECT_EQ(sign.imageRevision(), revision);
  EXPECT_EQ(readAll(imageFile), patternImage());
}

// One sign fault per case, with a name used both for printing and for the generated test name.
struct SendFault {
  const char* name;
  FaultKind kind;
};

// Printed in the test list instead of the raw bytes of the case.
void PrintTo(const SendFault& c, std::ostream* out) { *out << c.name; }


// Reuses the whole transfer fixture with a sign fault as parameter.
class FailedSend : public TimerTransfer, public ::testing::WithParamInterface<SendFault> {};

TEST_P(FailedSend, LeavesTheImageFileAndTheInputUntouched) {
  sign.injectFault(persistent(GetParam().kind));
  const auto timerFile = dir / "tabelle.tim";
  const std::string timerFileBytes = "Timerfeld\r\n 1\r\n1;Mo.;01;02;03;04;05\r\n";
  writeAll(timerFile, timerFileBytes);

  const auto result = sendTimerTableFile(link, timerFile, imageFile, 95);
  // Each fault ends in LinkFailed with exactly one error box. The image file, the timer file and
  // the busy pointer are all left as they were before.
  EXPECT_EQ(result, (TimerFileTransfer{std::nullopt, TimerTransferResult::LinkFailed}));
  EXPECT_EQ(errorBoxes(), 1u);
  EXPECT_EQ(readAll(imageFile), patternImage());
  EXPECT_EQ(readAll(timerFile), timerFileBytes);
  EXPECT_FALSE(host.busyPointer);
}

// The name generator turns each case's name into the test-name suffix, so a failure reads
// "SignFaults/FailedSend.LeavesTheImageFileAndTheInputUntouched/Silence".
INSTANTIATE_TEST_SUITE_P(SignFaults, FailedSend,
                         ::testing::Values(SendFault{"Silence", FaultKind::Silence},
                                           SendFault{"WrongWakeAnswer", FaultKind::WrongWakeAnswer},
                                           SendFault{"CorruptHeaderEcho", FaultKind::CorruptHeaderEcho},
                                           SendFault{"MissingBlockEcho", FaultKind::MissingBlockEcho}),
                         [](const ::testing::TestParamInfo<SendFault>& info) { return std::string(info.param.name); });

TEST_F(TimerTransfer, SilentSignIsWokenThreeTimesWithTheTimerSendLimit) {
  sign.injectFault(persistent(FaultKind::Silence));
  const std::int64_t start = host.nowMicros;
  EXPECT_EQ(sendTimerTable(link, sampleTable(), 95, imageFile), TimerTransferResult::LinkFailed);
  const std::int64_t elapsedMicros = host.nowMicros - start;
  // Three wake attempts, each waiting 1'001'000 µs plus the link's answer allowance. The elapsed
  // time must reach that sum and stay within 50 ms above it.
  const std::int64_t waitsMicros = 3 * (1'001'000 + link.answerAllowanceMicros());
  EXPECT_GE(elapsedMicros, waitsMicros);
  EXPECT_LT(elapsedMicros, waitsMicros + 50'000);
}

TEST_F(TimerTransfer, FailedFetchKeepsTableImageFileAndWritesNoTimerFile) {
  // Each fault is tried on a fresh fault list. letTheSignStore at the end of each pass keeps the
  // next fetch from meeting a sign still busy.
  for (const FaultKind kind : {FaultKind::WrongXor, FaultKind::ShortRead, FaultKind::Silence}) {
    SCOPED_TRACE(static_cast<int>(kind));
    sign.clearFaults();
    sign.injectFault(persistent(kind));
    TimerTable table = sampleTable();
    EXPECT_EQ(fetchTimerTable(link, imageFile, imageFetched, table), TimerTransferResult::LinkFailed);
    // A failed fetch changes nothing the caller passed in: the table, the imageFetched flag and
    // the image file all stay as they were.
    EXPECT_EQ(table, sampleTable());
    EXPECT_FALSE(imageFetched);
    EXPECT_EQ(readAll(imageFile), patternImage());
    letTheSignStore();
  }
  sign.clearFaults();
  sign.injectFault(persistent(FaultKind::WrongXor));
  const auto timerFile = dir / "geholt.tim";
  // A fetch into a timer file that fails on the link creates no file at all.
  EXPECT_EQ(fetchTimerTableFile(link, imageFile, imageFetched, timerFile).transfer, TimerTransferResult::LinkFailed);
  EXPECT_FALSE(std::filesystem::exists(timerFile));
}

TEST_F(TimerTransfer, ImageFileThatCannotBeWrittenIsReportedAfterTheExchange) {
  // The directory "fehlt" does not exist, so the image file cannot be written there.
  const auto unwritable = dir / "fehlt" / file_names::memoryImage;
  EXPECT_EQ(sendTimerTable(link, sampleTable(), 95, unwritable), TimerTransferResult::ImageFileFailed);
  // The exchange has already succeeded when the file write fails, so the sign holds the new block
  // even though the result is ImageFileFailed.
  EXPECT_EQ(signBlock(), textOf(buildParameterBlock(sampleTable(), 95)));
  letTheSignStore();

  TimerTable table;
  // The fetch reads the table from the sign but still reports the file failure and leaves
  // imageFetched false.
  EXPECT_EQ(fetchTimerTable(link, unwritable, imageFetched, table), TimerTransferResult::ImageFileFailed);
  EXPECT_EQ(table, sampleTable()) << "what was read is still shown";
  EXPECT_FALSE(imageFetched);
}

TEST_F(TimerTransfer, StoreAndLoadThroughTheImageFileAlone) {
  const auto revision = sign.imageRevision();
  // Store and load touch only the file. Storing with 80 columns writes a block built for 80, while
  // the rest of the pattern stays.
  ASSERT_TRUE(storeTimerTable(imageFile, sampleTable(), 80));
  std::string expected = patternImage();
  expected.replace(blockOffset, MemoryImage::parameterBlockSize, textOf(buildParameterBlock(sampleTable(), 80)));
  EXPECT_EQ(readAll(imageFile), expected);
  EXPECT_EQ(loadTimerTable(imageFile), sampleTable());
  EXPECT_EQ(sign.imageRevision(), revision) << "nothing is sent";
}

TEST_F(TimerTransfer, MissingOrShortImageFileOpensWithEveryRowPassive) {
  // Two cases: an empty file, and a file that ends 10 bytes into the block.
  for (const std::size_t size : {std::size_t{0}, blockOffset + 10}) {
    SCOPED_TRACE(size);
    writeAll(imageFile, patternImage().substr(0, size));
    const TimerTable table = loadTimerTable(imageFile);
    EXPECT_FALSE(table.alRow.has_value());
    EXPECT_FALSE(table.row(32).active);
    // Rows from a missing or short block load with an empty weekday and the active flag off, not
    // as the cleared row with "tägl.".
    EXPECT_EQ(table.row(32).weekday, "");
  }
  std::filesystem::remove(imageFile);
  // With no file at all, the block switch also loads as off.
  EXPECT_FALSE(loadTimerTable(imageFile).blockOn);
  ASSERT_TRUE(storeTimerTable(imageFile, sampleTable(), 80));
  // Storing into a missing file creates a full-size image, from which the table loads back
  // unchanged.
  EXPECT_EQ(std::filesystem::file_size(imageFile), MemoryImage::size);
  EXPECT_EQ(loadTimerTable(imageFile), sampleTable());
}

}  // namespace
}  // namespace lumivox
