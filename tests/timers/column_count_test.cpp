/*
 * Checks that sending a column count to the emulated sign replaces the whole parameter block, both
 * on the sign and in the stored memory image, with zeros and the count. Because of that, a timer
 * table loaded from the image afterwards reads switched off and without an AL mark. When the link
 * fails, the image file keeps every byte, one error box is shown, and the busy pointer is cleared
 * in both cases.
 */
#include "timers/column_count.h"

#include <gtest/gtest.h>

#include "common/data_file_names.h"
#include "tests/support/temp_dir.h"
#include "tests/support/emulated_sign.h"
#include "textmem/memory_image.h"
#include "timers/parameter_block.h"
#include "timers/timer_table.h"

namespace lumivox {
namespace {

using testing::EmulatedSign;
using testing::TempDir;

// An image whose timer block is switched on with an AL mark, so that clearing it shows.
std::string imageWithTimers() {
  // A non-zero fill, so a byte the send clears stands out against its neighbours.
  std::string image(MemoryImage::size, '\x11');
  // A non-zero switch byte, so the block reads as switched on before the send.
  image[MemoryImage::parameterBlockOffset] = '\xFF';
  // Names row 3 as the AL row, so that losing the mark can be observed.
  image[MemoryImage::parameterBlockOffset + parameter_block::alOffset] = 3;
  return image;
}

TEST(ColumnCount, EightyColumnsClearTheTimersOnTheSignAndInTheImage) {
  TempDir dir{"columns"};
  const auto imageFile = dir / file_names::memoryImage;
  testing::writeAll(imageFile, imageWithTimers());
  EmulatedSign display;

  ASSERT_EQ(sendColumnCount(display.link, 80, imageFile), TimerTransferResult::Done);

  const Bytes& sign = display.sign.image();
  Bytes expectedBlock(MemoryImage::parameterBlockSize, 0);
  expectedBlock[parameter_block::columnCountOffset] = 80;
  // The sign image is compared from the block offset to its end, so the parameter block is
  // expected to run to the end of the image.
  EXPECT_EQ(Bytes(sign.begin() + MemoryImage::parameterBlockOffset, sign.end()), expectedBlock);

  const std::string image = testing::readAll(imageFile);
  ASSERT_EQ(image.size(), MemoryImage::size);
  // Bytes in front of the parameter block must come through the send unchanged.
  EXPECT_EQ(image.substr(0, MemoryImage::parameterBlockOffset),
            imageWithTimers().substr(0, MemoryImage::parameterBlockOffset));
  EXPECT_EQ(Bytes(image.begin() + MemoryImage::parameterBlockOffset, image.end()), expectedBlock);

  const TimerTable table = loadTimerTable(imageFile);
  EXPECT_FALSE(table.blockOn);
  EXPECT_EQ(table.alRow, std::nullopt);
  EXPECT_TRUE(display.host.messages.empty()) << "no message on success";
  EXPECT_FALSE(display.host.busyPointer);
}

TEST(ColumnCount, FailedSendLeavesTheImage) {
  TempDir dir{"columns"};
  const auto imageFile = dir / file_names::memoryImage;
  testing::writeAll(imageFile, imageWithTimers());
  EmulatedSign display;
  Fault silent = Fault::of(FaultKind::Silence);
  // Marked persistent so that any retry meets silence too, and the send has to end as a link
  // failure.
  silent.persistent = true;
  display.sign.injectFault(silent);

  EXPECT_EQ(sendColumnCount(display.link, 80, imageFile), TimerTransferResult::LinkFailed);
  // On failure the image file is left exactly as it was written, so its timers stay switched on.
  EXPECT_EQ(testing::readAll(imageFile), imageWithTimers());
  EXPECT_EQ(display.errorBoxes(), 1u);
  EXPECT_FALSE(display.host.busyPointer);
}

}  // namespace
}  // namespace lumivox
