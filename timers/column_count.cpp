#include "timers/column_count.h"

#include "textmem/memory_image.h"
#include "timers/parameter_block.h"

namespace lumivox {

namespace {

constexpr int WakeLimitTicks = 100;
constexpr int CommandPauseTicks = 1;
constexpr int BlockWaitTicks = 10;

}  // namespace

TimerTransferResult sendColumnCount(DisplayLink& link, std::uint8_t columnCount,
                                    const std::filesystem::path& imageFile) {
  const ParameterBlock block = columnCountBlock(columnCount);
  link.host().setBusyPointer(true);
  const bool sent = link.writeMemoryBlock(ParameterBlockAddress, Bytes(block.begin(), block.end()), WakeLimitTicks,
                                          CommandPauseTicks, BlockWaitTicks);
  link.setTimer(false);
  link.host().setBusyPointer(false);
  if (!sent) return TimerTransferResult::LinkFailed;
  if (!writeImageArea(imageFile, MemoryImage::parameterBlockOffset, block)) return TimerTransferResult::ImageFileFailed;
  return TimerTransferResult::Done;
}

}  // namespace lumivox
