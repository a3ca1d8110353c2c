/*
 * Tests for the steps taken when the timer window is left, and for the message shown after a timer
 * transfer. Leaving stores the timer block into the memory image file without asking. When the
 * file cannot be written, the operator is asked whether to leave anyway, and the answer becomes
 * the result. After a transfer, only an image file that could not be written produces a message.
 */
#include "timers/timer_window_steps.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/data_file_names.h"
#include "tests/support/temp_dir.h"
#include "tests/support/virtual_host.h"
#include "timers/parameter_block.h"

namespace lumivox {
namespace {

using testing::readAll;
using testing::TempDir;

TimerTable oneActiveRow() {
  TimerTable table;
  table.blockOn = true;
  table.row(4) = {true, "Mo.-Fr.", "xx", "xx", "07", "30", "12"};
  table.alRow = 4;
  return table;
}

struct LeavingTheWindow : ::testing::Test {
  testing::VirtualHost host;
  TempDir dir{"timer-window"};
  std::filesystem::path imageFile = dir / file_names::memoryImage;
};

TEST_F(LeavingTheWindow, StoresTheBlockWithoutAsking) {
  // The store succeeds and produces a full-size image whose tail is exactly the parameter block,
  // with no message shown.
  EXPECT_TRUE(leaveTimerWindow(host, imageFile, oneActiveRow(), 95));
  const ParameterBlock block = buildParameterBlock(oneActiveRow(), 95);
  const std::string image = readAll(imageFile);
  ASSERT_EQ(image.size(), MemoryImage::size);
  EXPECT_EQ(image.substr(MemoryImage::parameterBlockOffset), std::string(block.begin(), block.end()));
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(LeavingTheWindow, AnImageFileThatCannotBeWrittenAsksWhetherToLeave) {
  // A directory in the place of the image file can be neither read nor replaced.
  std::filesystem::create_directory(imageFile);
  // Both answers are tried against the same unwritable path; the function's result follows the
  // answer given.
  for (const bool answer : {false, true}) {
    host.messages.clear();
    host.answers = {answer};
    EXPECT_EQ(leaveTimerWindow(host, imageFile, oneActiveRow(), 95), answer);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].question);
    EXPECT_EQ(host.messages[0].text, timersNotStoredQuestion().text);
    EXPECT_NE(host.messages[0].text.find("anzeige.dat"), std::string::npos);
  }
  // Failing to store leaves the directory in place; nothing is removed or replaced.
  EXPECT_TRUE(std::filesystem::is_directory(imageFile));
}

TEST(TimerTransferMessages, OnlyAnImageFileLeftBehindIsReported) {
  // A link failure gets no message here, so an ImageFileFailed result is the only case that shows
  // one, with a critical icon.
  EXPECT_EQ(messageAfterTimerTransfer(TimerTransferResult::Done), std::nullopt);
  EXPECT_EQ(messageAfterTimerTransfer(TimerTransferResult::LinkFailed), std::nullopt);
  const auto message = messageAfterTimerTransfer(TimerTransferResult::ImageFileFailed);
  ASSERT_TRUE(message);
  EXPECT_EQ(message->text, "Die Datei anzeige.dat kann nicht geschrieben werden !");
  EXPECT_EQ(message->icon, MessageIcon::Critical);
}

}  // namespace
}  // namespace lumivox
