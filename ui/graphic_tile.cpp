#include "ui/graphic_tile.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "graphics/editor_thumbnail.h"

namespace lumivox {

GraphicTile::GraphicTile(int number, QWidget* parent)
    : QWidget(parent), number_(number), image_(EditorThumbnail::width, EditorThumbnail::height, QImage::Format_RGB32) {
  setObjectName(QString("PX_%1").arg(number));
  setAccessibleName(QString("Grafikzeichen %1").arg(number));
  setToolTip(QString(" Bildnr.: %1 ").arg(number));
  setFocusPolicy(Qt::StrongFocus);
  setFixedSize(EditorThumbnail::width, EditorThumbnail::height);
  setCharacter({});
}

void GraphicTile::setCharacter(const GraphicCharacter& character) {
  const EditorThumbnail thumbnail = editorThumbnailOf(character);
  for (int y = 0; y < EditorThumbnail::height; ++y) {
    for (int x = 0; x < EditorThumbnail::width; ++x) {
      const Rgb c = thumbnail.at(x, y);
      image_.setPixel(x, y, qRgb(c.r, c.g, c.b));
    }
  }
  update();
}

void GraphicTile::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, image_);
  if (hasFocus()) {
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void GraphicTile::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Q_EMIT chosen(number_);
  event->accept();
}

void GraphicTile::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    Q_EMIT chosen(number_);
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace lumivox
