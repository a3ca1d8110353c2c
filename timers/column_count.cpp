#include "timers/column_count.h"

#include "textmem/memory_image.h"
#include "timers/parameter_block.h"

namespace lumivox {

TimerTransferResult sendColumnCount(DisplayLink& link, std::uint8_t columnCount,
                                    const std::filesystem::path& imageFile) {
  const ParameterBlock block = columnCountBlock(columnCount);
  link.host().setBusyPointer(true);
  const LinkOutcome sent =
      link.writeMemoryBlock(ParameterBlockAddress, Bytes(block.begin(), block.end()), write_timing::columnCount);
  link.setTimer(false);
  link.host().setBusyPointer(false);
  if (!sent) return TimerTransferResult::LinkFailed;
  if (!writeImageArea(imageFile, MemoryImage::parameterBlockOffset, block)) return TimerTransferResult::ImageFileFailed;
  return TimerTransferResult::Done;
}

}  // namespace lumivox
