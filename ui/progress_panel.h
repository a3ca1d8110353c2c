#pragma once

#include <QFrame>
#include <QImage>
#include <QLabel>

#include "link/transfer_view.h"

namespace lumivox {

// The bar `pi1`(2): segments stay drawn until the panel is shown again.
class ProgressBar : public QWidget {
 public:
  explicit ProgressBar(QWidget* parent = nullptr);
  void clear();
  void fill(const ProgressSegment& segment);
  const QImage& picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QImage picture_;
};

// The progress panel `ssp1` over the code panel: a caption and the bar, shown only during a transfer.
class ProgressPanel : public QFrame, public TransferView {
 public:
  explicit ProgressPanel(QWidget* parent = nullptr);

  void showProgressPanel(std::string_view caption) override;
  void drawProgress(const ProgressSegment& segment, std::size_t done, std::size_t total) override;
  void hideProgressPanel() override;
  int barWidth() const override;

  QLabel* caption() const { return caption_; }
  ProgressBar* bar() const { return bar_; }

 private:
  QLabel* caption_;
  ProgressBar* bar_;
};

}  // namespace lumivox
