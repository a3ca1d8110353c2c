#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QPainter;

namespace lumivox {

// The cells of a grid widget in reading order: columns by rows cells of one size, with rules `line` pixels
// wide around and between them.
struct CellGrid {
  int columns = 1;
  int rows = 1;
  QSize cell;
  int line = 0;
  // The left and right arrow keys go on into the next or previous row at the end of a row.
  bool wrapRows = false;

  int count() const { return columns * rows; }
  // The whole grid, rules included.
  QSize size() const;
  QRect cellRect(int n) const;
  // The cell under a point; -1 on a rule or outside the grid.
  int cellAt(QPoint point) const;
  // Where an arrow key moves the marked cell n; n at the edge of the grid; nothing for other keys.
  std::optional<int> moved(int n, int key) const;
};

// The dotted frame that marks the cell with the keyboard focus.
void drawFocusFrame(QPainter& painter, const QRect& cell);

}  // namespace lumivox
