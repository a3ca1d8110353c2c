/*
 * A focusable tile that shows one graphic character as an editor thumbnail. Its size comes from a
 * one-cell CellGrid. setCharacter renders the character into image_, and paintEvent draws it with
 * a focus frame. A left click, Space, Return or Enter emits chosen with the number fixed at
 * construction.
 */
#include "ui/graphic_tile.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "graphics/editor_thumbnail.h"
#include "ui/cell_grid.h"
#include "ui/picture_image.h"

namespace lumivox {

namespace {

// The tile is one cell the size of the thumbnail.
const CellGrid Tile{1, 1, {EditorThumbnail::width, EditorThumbnail::height}};

}  // namespace

GraphicTile::GraphicTile(int number, QWidget* parent) : QWidget(parent), number_(number) {
  setObjectName(QString("PX_%1").arg(number));
  setAccessibleName(QString("Grafikzeichen %1").arg(number));
  setToolTip(QString(" Bildnr.: %1 ").arg(number));
  setFocusPolicy(Qt::StrongFocus);
  setFixedSize(Tile.size());
  // A default character gives image_ a rendered picture before any caller sets a real one.
  setCharacter({});
}

void GraphicTile::setCharacter(const GraphicCharacter& character) {
  // copy() keeps a deep copy, so image_ does not depend on the lifetime of the thumbnail it was
  // made from.
  image_ = imageOf(editorThumbnailOf(character)).copy();
  update();
}

void GraphicTile::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, image_);
  if (hasFocus()) drawFocusFrame(painter, Tile.cellRect(0));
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
