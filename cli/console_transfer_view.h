#pragma once

#include "cli/cli_options.h"
#include "link/transfer_view.h"

namespace lumivox {

// Progress of a transfer as lines on standard error: the caption, then every tenth of the way.
class ConsoleTransferView : public TransferView {
 public:
  // Shown when --progress forces it; otherwise only where someone watches (standard error is a terminal), and
  // never in a quiet run.
  explicit ConsoleTransferView(const CliOptions& options);
  void showProgressPanel(std::string_view caption) override;
  void drawProgress(const ProgressSegment& segment, std::size_t done, std::size_t total) override;
  void hideProgressPanel() override {}
  int barWidth() const override { return 100; }

  // A transfer of one short block: its caption and the whole way at once.
  void showDone(std::string_view caption);

 private:
  bool shown_;
  std::size_t lastTenth_ = 0;
};

}  // namespace lumivox
