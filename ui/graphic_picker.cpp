/*
 * Shows the thumbnails of a graphic set in a fixed grid of cells and reports a chosen character by
 * mouse or keyboard. setThumbnails copies each thumbnail into images_. paintEvent fills the whole
 * widget with LineColor, then draws every cell over it, so the gaps the CellGrid leaves between
 * cells stay as lines. Both a left click and Enter or Space on the keyboard cell emit chosen, and
 * only for numbers below GraphicSet::characterCount.
 */
#include "ui/graphic_picker.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/picture_image.h"

namespace lumivox {

namespace {

const QColor LineColor(255, 0, 0);

}  // namespace

GraphicPicker::GraphicPicker(QWidget* parent)
    : QFrame(parent), grid_{columns, rows, {GraphicThumbnail::width, GraphicThumbnail::height}, 1, true} {
  setObjectName("Picture2");
  setAccessibleName("Grafikzeichen wählen");
  setToolTip("Grafikzeichen wählen");
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setFixedSize(grid_.size());
}

void GraphicPicker::setThumbnails(const std::array<Picture, GraphicSet::characterCount>& thumbnails) {
  // copy() makes a deep copy, so the stored image owns its pixels whatever imageOf's result refers
  // to.
  for (std::size_t g = 0; g < thumbnails.size(); ++g) images_[g] = imageOf(thumbnails[g]).copy();
  update();
}

void GraphicPicker::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), LineColor);
  for (int n = 0; n < cellCount; ++n) {
    const QRect cell = cellRect(n);
    // Cells without an image, including any numbered at or past images_.size(), get the window
    // colour instead.
    if (n < static_cast<int>(images_.size()) && !images_[static_cast<std::size_t>(n)].isNull()) {
      painter.drawImage(cell.topLeft(), images_[static_cast<std::size_t>(n)]);
    } else {
      painter.fillRect(cell, palette().window());
    }
  }
  // Drawn after the cells so the frame lies over the thumbnail.
  if (hasFocus()) drawFocusFrame(painter, cellRect(keyboardCell_));
}

void GraphicPicker::mouseMoveEvent(QMouseEvent* event) {
  const int n = grid_.cellAt(event->position().toPoint());
  // cellAt gives a negative number over the lines or outside the grid, which restores the general
  // tooltip.
  setToolTip(n < 0 ? QString("Grafikzeichen wählen") : QString("Grafik %1").arg(n));
  QFrame::mouseMoveEvent(event);
}

void GraphicPicker::mousePressEvent(QMouseEvent* event) {
  const int n = grid_.cellAt(event->position().toPoint());
  if (event->button() == Qt::LeftButton && n >= 0 && n < static_cast<int>(GraphicSet::characterCount)) {
    Q_EMIT chosen(n);
  }
  event->accept();
}

void GraphicPicker::focusInEvent(QFocusEvent* event) {
  keyboardCell_ = 0;
  QFrame::focusInEvent(event);
  update();
}

void GraphicPicker::keyPressEvent(QKeyEvent* event) {
  // When grid_.moved yields a cell for this key, the key only moves the keyboard cell and is
  // consumed here.
  if (const auto cell = grid_.moved(keyboardCell_, event->key())) {
    keyboardCell_ = *cell;
    update();
    return;
  }
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      // A keyboard cell past the last character, such as the final cell, is accepted but emits
      // nothing.
      if (keyboardCell_ < static_cast<int>(GraphicSet::characterCount)) Q_EMIT chosen(keyboardCell_);
      return;
    default:
      return QFrame::keyPressEvent(event);
  }
}

}  // namespace lumivox
