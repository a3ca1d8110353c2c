/*
 * Draws transfer progress on a raised panel: a bold caption above a bar that paints its own image.
 * As the TransferView, ProgressPanel is shown with a caption, receives segments one by one and is
 * hidden at the end. Each segment is painted into the bar's QImage and stays there until the next
 * show clears it or the bar is resized.
 */
#include "ui/progress_panel.h"

#include <QPainter>
#include <QVBoxLayout>

namespace lumivox {

ProgressBar::ProgressBar(QWidget* parent) : QWidget(parent) {
  setObjectName("pi1_2");
  setAccessibleName("Fortschritt");
  setFixedHeight(24);
}

void ProgressBar::clear() {
  // The image is made at the widget's current size and filled white; this drops every segment
  // drawn so far.
  picture_ = QImage(size(), QImage::Format_RGB32);
  picture_.fill(Qt::white);
  update();
}

void ProgressBar::fill(const ProgressSegment& segment) {
  // A bar whose image does not match its size, for example before the first clear, is cleared
  // before drawing.
  if (picture_.size() != size()) clear();
  QPainter painter(&picture_);
  // QRect built from two points includes both ends: x0 = 0, x1 = 9 fills 10 columns over the whole
  // height.
  painter.fillRect(QRect(QPoint(segment.x0, 0), QPoint(segment.x1, height() - 1)),
                   QColor(segment.color.r, segment.color.g, segment.color.b));
  update();
}

void ProgressBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, picture_);
}

// A new size needs a new image, so any segments drawn before are lost.
void ProgressBar::resizeEvent(QResizeEvent*) { clear(); }

ProgressPanel::ProgressPanel(QWidget* parent) : QFrame(parent) {
  setObjectName("ssp1");
  setAccessibleName("Übertragung");
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);
  // The window is held while the transfer runs; its progress must not look switched off.
  QPalette held = palette();
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::Window}) {
    // The disabled colours become the active ones, so the panel looks the same while its window is
    // disabled.
    held.setColor(QPalette::Disabled, role, held.color(QPalette::Active, role));
  }
  setPalette(held);
  auto* layout = new QVBoxLayout(this);
  caption_ = new QLabel(this);
  caption_->setObjectName("ssp1Caption");
  caption_->setAlignment(Qt::AlignCenter);
  QFont font = caption_->font();
  font.setBold(true);
  font.setPointSize(12);
  caption_->setFont(font);
  bar_ = new ProgressBar(this);
  layout->addStretch();
  layout->addWidget(caption_);
  layout->addWidget(bar_);
  layout->addStretch();
  // Hidden until showProgressPanel.
  hide();
}

void ProgressPanel::showProgressPanel(std::string_view caption) {
  caption_->setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
  // Brought above its siblings, so it covers the panel below it.
  raise();
  show();
  // The bar's width must be known before the first segment is computed.
  layout()->activate();
  bar_->clear();
}

void ProgressPanel::drawProgress(const ProgressSegment& segment, std::size_t, std::size_t) { bar_->fill(segment); }

void ProgressPanel::hideProgressPanel() { hide(); }

int ProgressPanel::barWidth() const { return bar_->width(); }

}  // namespace lumivox
