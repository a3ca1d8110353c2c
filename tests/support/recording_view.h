#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "link/transfer_view.h"

namespace lumivox::testing {

// Records what a transfer shows: the panel's captions, each drawn segment with its count of bytes done, and
// how often the panel was hidden.
struct RecordingView : TransferView {
  void showProgressPanel(std::string_view caption) override { captions.emplace_back(caption); }
  void drawProgress(const ProgressSegment& segment, std::size_t done, std::size_t) override {
    segments.push_back(segment);
    progress.push_back(done);
  }
  void hideProgressPanel() override { ++hidden; }
  int barWidth() const override { return 260; }

  std::vector<std::string> captions;
  std::vector<ProgressSegment> segments;
  std::vector<std::size_t> progress;
  int hidden = 0;
};

}  // namespace lumivox::testing
