/*
 * Moves the timer table between the image file, the display and timer table files. The parameter
 * block is the common form: it is built from a table to send or store, and read back with
 * alte_werte from a fetched or loaded image. sendParameterBlock is the single write path to the
 * display and writes the image file only after the link succeeded. The file variants combine these
 * steps with opening and saving a timer table file.
 */
#include "timers/timer_transfer.h"

#include "textmem/image_fetch.h"
#include "textmem/memory_image.h"
#include "timers/parameter_block.h"
#include "timers/timer_file.h"

namespace lumivox {

TimerTable loadTimerTable(const std::filesystem::path& imageFile) {
  TimerTable table;
  // The table starts fresh, so an AL byte that names no row leaves no mark.
  alte_werte(MemoryImage::load(imageFile).parameterBlock(), table);
  return table;
}

bool storeTimerTable(const std::filesystem::path& imageFile, const TimerTable& table, std::uint8_t columnCount) {
  return writeImageArea(imageFile, MemoryImage::parameterBlockOffset, buildParameterBlock(table, columnCount));
}

TimerTransferResult sendParameterBlock(DisplayLink& link, const ParameterBlock& block, const WriteTiming& timing,
                                       const std::filesystem::path& imageFile) {
  const LinkOutcome sent = link.writeMemoryBlock(ParameterBlockAddress, Bytes(block.begin(), block.end()), timing);
  // The timer and pointer are reset before the outcome is checked, so they are reset after a
  // failure too.
  link.exchange().setTimer(false);
  link.host().setBusyPointer(false);
  if (!sent) return TimerTransferResult::LinkFailed;
  if (!writeImageArea(imageFile, MemoryImage::parameterBlockOffset, block)) return TimerTransferResult::ImageFileFailed;
  return TimerTransferResult::Done;
}

TimerTransferResult sendTimerTable(DisplayLink& link, const TimerTable& table, std::uint8_t columnCount,
                                   const std::filesystem::path& imageFile) {
  return sendParameterBlock(link, buildParameterBlock(table, columnCount), write_timing::timers, imageFile);
}

TimerTransferResult fetchTimerTable(DisplayLink& link, const std::filesystem::path& imageFile, bool& imageFetched,
                                    TimerTable& table, const DisplayLink::ReadProgress& progress) {
  const FetchedImage fetched = fetchDisplayImage(link, imageFile, imageFetched, progress);
  if (!fetched.image) return TimerTransferResult::LinkFailed;
  // The block is cut out of the whole fetched image at its fixed offset.
  const auto block =
      std::span(*fetched.image).subspan<MemoryImage::parameterBlockOffset, MemoryImage::parameterBlockSize>();
  alte_werte(block, table);
  return fetched.fileWritten ? TimerTransferResult::Done : TimerTransferResult::ImageFileFailed;
}

TimerFileTransfer sendTimerTableFile(DisplayLink& link, const std::filesystem::path& timerFile,
                                     const std::filesystem::path& imageFile, std::uint8_t columnCount) {
  TimerTable table = loadTimerTable(imageFile);
  if (auto message = openTimerTableFile(timerFile, table)) return {std::move(message), std::nullopt};
  return {std::nullopt, sendTimerTable(link, table, columnCount, imageFile)};
}

TimerFileTransfer fetchTimerTableFile(DisplayLink& link, const std::filesystem::path& imageFile, bool& imageFetched,
                                      const std::filesystem::path& timerFile,
                                      const DisplayLink::ReadProgress& progress) {
  TimerTable table;
  const TimerTransferResult result = fetchTimerTable(link, imageFile, imageFetched, table, progress);
  // After a link failure no file is written. When only the image file failed, the fetched table is
  // still saved and that result is reported.
  if (result == TimerTransferResult::LinkFailed) return {std::nullopt, result};
  return {saveTimerTableFile(timerFile, table), result};
}

}  // namespace lumivox
