/*
 * Sends the column-count block with the busy pointer shown; sendParameterBlock resets the pointer
 * and writes the image file only after success.
 */
#include "timers/column_count.h"

#include "timers/parameter_block.h"

namespace lumivox {

TimerTransferResult sendColumnCount(DisplayLink& link, std::uint8_t columnCount,
                                    const std::filesystem::path& imageFile) {
  link.host().setBusyPointer(true);
  return sendParameterBlock(link, columnCountBlock(columnCount), write_timing::columnCount, imageFile);
}

}  // namespace lumivox
