/*
 * Geometry for a grid of equal cells with rules of width line around and between them. It gives
 * the total size, the rectangle of cell n in reading order, the reverse lookup from a point to a
 * cell, and arrow-key movement that stays inside the grid.
 */
#include "ui/cell_grid.h"

#include <QPainter>

namespace lumivox {

QSize CellGrid::size() const {
  return {columns * cell.width() + (columns + 1) * line, rows * cell.height() + (rows + 1) * line};
}

QRect CellGrid::cellRect(int n) const {
  const int column = n % columns;
  const int row = n / columns;
  // With 3 columns, n = 4 is column 1, row 1, so its x is 1 + 1·11 = 12.
  return {line + column * (cell.width() + line), line + row * (cell.height() + line), cell.width(), cell.height()};
}

int CellGrid::cellAt(QPoint point) const {
  // A point on the outer left or top rule belongs to no cell.
  if (point.x() < line || point.y() < line) return -1;
  const int column = (point.x() - line) / (cell.width() + line);
  const int row = (point.y() - line) / (cell.height() + line);
  if (column >= columns || row >= rows) return -1;
  const int n = column + columns * row;
  return cellRect(n).contains(point) ? n : -1;
}

std::optional<int> CellGrid::moved(int n, int key) const {
  const int column = n % columns;
  int target = n;
  switch (key) {
    case Qt::Key_Left:
      // With wrapRows, Left from column 0 goes to the last cell of the previous row.
      if (wrapRows || column > 0) target = n - 1;
      break;
    case Qt::Key_Right:
      if (wrapRows || column < columns - 1) target = n + 1;
      break;
    case Qt::Key_Up:
      target = n - columns;
      break;
    case Qt::Key_Down:
      target = n + columns;
      break;
    default:
      return std::nullopt;
  }
  // A target outside the grid keeps n. So Up in the first row, or Left from cell 0 with wrapping,
  // leaves the mark where it is.
  return target >= 0 && target < count() ? target : n;
}

void drawFocusFrame(QPainter& painter, const QRect& cell) {
  painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
  painter.drawRect(cell.adjusted(0, 0, -1, -1));
}

}  // namespace lumivox
