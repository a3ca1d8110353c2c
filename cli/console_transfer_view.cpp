#include "cli/console_transfer_view.h"

#include <iostream>

namespace lumivox {

void ConsoleTransferView::showProgressPanel(std::string_view caption) {
  lastTenth_ = 0;
  if (!quiet_) std::cout << caption << std::endl;
}

void ConsoleTransferView::drawProgress(const ProgressSegment&, std::size_t done, std::size_t total) {
  if (total == 0) return;
  const std::size_t tenth = 10 * done / total;
  if (tenth == lastTenth_) return;
  lastTenth_ = tenth;
  if (!quiet_) std::cout << "  " << 10 * tenth << " %" << std::endl;
}

}  // namespace lumivox
