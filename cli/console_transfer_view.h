#pragma once

#include "link/transfer_view.h"

namespace lumivox {

// Progress of a transfer as lines on standard output: the caption, then every tenth of the way; nothing when quiet.
class ConsoleTransferView : public TransferView {
 public:
  explicit ConsoleTransferView(bool quiet) : quiet_(quiet) {}
  void showProgressPanel(std::string_view caption) override;
  void drawProgress(const ProgressSegment& segment, std::size_t done, std::size_t total) override;
  void hideProgressPanel() override {}
  int barWidth() const override { return 100; }

 private:
  bool quiet_;
  std::size_t lastTenth_ = 0;
};

}  // namespace lumivox
