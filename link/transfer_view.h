#pragma once

#include <string_view>

#include "link/display_link.h"
#include "link/read_progress.h"

namespace lumivox {

// What a transfer shows while it runs: a window draws the panel and its bar, the command line prints.
class TransferView {
 public:
  virtual ~TransferView() = default;
  // Shows the progress panel with its caption and an empty bar.
  virtual void showProgressPanel(std::string_view caption) = 0;
  // Fills one segment of the bar; `done` and `total` say how far the transfer is, in blocks or bytes.
  virtual void drawProgress(const ProgressSegment& segment, std::size_t done, std::size_t total) = 0;
  virtual void hideProgressPanel() = 0;
  // The width in pixels of the bar the segments are computed for.
  virtual int barWidth() const = 0;
};

// Draws a memory read's progress into the view's bar, segment after segment.
DisplayLink::ReadProgress readProgressOn(TransferView& view);
// The same for a memory write, block after block.
DisplayLink::BlockProgress writeProgressOn(TransferView& view);

}  // namespace lumivox
