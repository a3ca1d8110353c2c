/*
 * Turns a transfer's progress into at most eleven lines on standard error: the caption, then one
 * line each time the share done crosses a tenth. The tenth is tracked even when nothing is shown.
 */
#include "cli/console_transfer_view.h"

#include <unistd.h>

#include <iostream>

namespace lumivox {

ConsoleTransferView::ConsoleTransferView(const CliOptions& options)
    : shown_(options.progress || (!options.quiet && isatty(STDERR_FILENO) == 1)) {}

void ConsoleTransferView::showProgressPanel(std::string_view caption) {
  // Resetting to 0 keeps the first call at zero progress from printing "0 %".
  lastTenth_ = 0;
  if (shown_) std::cerr << caption << std::endl;
}

void ConsoleTransferView::drawProgress(const ProgressSegment&, std::size_t done, std::size_t total) {
  if (total == 0) return;
  // Integer division, e.g. 37 of 100 gives 3 and prints "30 %"; 99 of 100 stays at 9 until the end
  // gives 10.
  const std::size_t tenth = 10 * done / total;
  if (tenth == lastTenth_) return;
  lastTenth_ = tenth;
  if (shown_) std::cerr << "  " << 10 * tenth << " %" << std::endl;
}

void ConsoleTransferView::showDone(std::string_view caption) {
  showProgressPanel(caption);
  // One of one gives tenth 10, so a single "100 %" line follows the caption.
  drawProgress({}, 1, 1);
}

}  // namespace lumivox
