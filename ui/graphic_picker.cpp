#include "ui/graphic_picker.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace lumivox {

namespace {

constexpr int CellWidth = GraphicThumbnail::width;
constexpr int CellHeight = GraphicThumbnail::height;
constexpr int Line = 1;
const QColor LineColor(255, 0, 0);

QImage imageOf(const GraphicThumbnail& thumbnail) {
  QImage image(GraphicThumbnail::width, GraphicThumbnail::height, QImage::Format_RGB32);
  for (int y = 0; y < GraphicThumbnail::height; ++y) {
    for (int x = 0; x < GraphicThumbnail::width; ++x) {
      const Rgb c = thumbnail.at(x, y);
      image.setPixel(x, y, qRgb(c.r, c.g, c.b));
    }
  }
  return image;
}

}  // namespace

GraphicPicker::GraphicPicker(QWidget* parent) : QFrame(parent) {
  setObjectName("Picture2");
  setAccessibleName("Grafikzeichen wählen");
  setToolTip("Grafikzeichen wählen");
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setFixedSize(columns * CellWidth + (columns + 1) * Line, rows * CellHeight + (rows + 1) * Line);
}

void GraphicPicker::setThumbnails(const std::array<GraphicThumbnail, GraphicSet::characterCount>& thumbnails) {
  for (std::size_t g = 0; g < thumbnails.size(); ++g) images_[g] = imageOf(thumbnails[g]);
  update();
}

QRect GraphicPicker::cellRect(int n) const {
  const int column = n % columns;
  const int row = n / columns;
  return {Line + column * (CellWidth + Line), Line + row * (CellHeight + Line), CellWidth, CellHeight};
}

int GraphicPicker::cellAt(QPoint point) const {
  for (int n = 0; n < cellCount; ++n) {
    if (cellRect(n).contains(point)) return n;
  }
  return -1;
}

void GraphicPicker::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), LineColor);
  for (int n = 0; n < cellCount; ++n) {
    const QRect cell = cellRect(n);
    if (n < static_cast<int>(images_.size()) && !images_[static_cast<std::size_t>(n)].isNull()) {
      painter.drawImage(cell.topLeft(), images_[static_cast<std::size_t>(n)]);
    } else {
      painter.fillRect(cell, palette().window());
    }
  }
  if (hasFocus()) {
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.drawRect(cellRect(keyboardCell_).adjusted(0, 0, -1, -1));
  }
}

void GraphicPicker::mouseMoveEvent(QMouseEvent* event) {
  const int n = cellAt(event->position().toPoint());
  setToolTip(n < 0 ? QString("Grafikzeichen wählen") : QString("Grafik %1").arg(n));
  QFrame::mouseMoveEvent(event);
}

void GraphicPicker::mousePressEvent(QMouseEvent* event) {
  const int n = cellAt(event->position().toPoint());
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
  int cell = keyboardCell_;
  switch (event->key()) {
    case Qt::Key_Left:
      cell -= 1;
      break;
    case Qt::Key_Right:
      cell += 1;
      break;
    case Qt::Key_Up:
      cell -= columns;
      break;
    case Qt::Key_Down:
      cell += columns;
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (keyboardCell_ < static_cast<int>(GraphicSet::characterCount)) Q_EMIT chosen(keyboardCell_);
      return;
    default:
      return QFrame::keyPressEvent(event);
  }
  if (cell >= 0 && cell < cellCount) keyboardCell_ = cell;
  update();
}

}  // namespace lumivox
