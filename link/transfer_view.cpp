/*
 * Adapts a TransferView to the link's progress callbacks. Each returned lambda remembers where the
 * last segment ended and draws the next one from there.
 */
#include "link/transfer_view.h"

namespace lumivox {

DisplayLink::ReadProgress readProgressOn(TransferView& view) {
  // barEnd lives in the mutable lambda, so each callback keeps its own bar; the view is held by
  // reference and must outlive the callback.
  return [&view, barEnd = 0](std::size_t bytesReceived) mutable {
    const ProgressSegment segment = readProgressSegment(bytesReceived, view.barWidth(), barEnd);
    barEnd = segment.x1;
    view.drawProgress(segment, bytesReceived, ReadCompleteBytes);
  };
}

DisplayLink::BlockProgress writeProgressOn(TransferView& view) {
  return [&view, barEnd = 0](std::size_t blocksSent, std::size_t blockCount) mutable {
    const ProgressSegment segment = writeProgressSegment(blocksSent, view.barWidth(), barEnd);
    barEnd = segment.x1;
    view.drawProgress(segment, blocksSent, blockCount);
  };
}

}  // namespace lumivox
