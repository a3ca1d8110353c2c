#pragma once

#include <QFrame>
#include <QWidget>
#include <array>

#include "graphics/graphic_set.h"
#include "graphics/stroke_history.h"
#include "ui/cell_grid.h"

namespace lumivox {

// The pixel editor's grid `PX2`(0) to `PX2`(55): 8 columns by 7 rows of cells, cell c + 8r for pixel (c, r),
// each showing its state as its colour. The left button lights and the right button darkens the cells it
// is pressed or dragged over; each stroke is one step of undo and redo. The arrow keys move a marked cell
// and the space bar switches it.
class PixelGrid : public QWidget {
  Q_OBJECT
 public:
  static constexpr int cellCount = GraphicCharacter::columnCount * GraphicCharacter::rowCount;
  static constexpr int cellSize = 36;

  explicit PixelGrid(QWidget* parent);

  const GraphicCharacter& character() const { return character_; }
  // A character loaded afresh; the steps painted before cannot be undone into it.
  void setCharacter(const GraphicCharacter& character);
  void undo();
  void redo();

  QFrame* cell(int index) const { return cells_[static_cast<std::size_t>(index)]; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void paintAt(QPoint point, bool lit);
  void finishStroke();
  void showCell(int index);
  void showAll();

  const CellGrid grid_;
  GraphicCharacter character_;
  StrokeHistory history_;
  std::array<QFrame*, cellCount> cells_{};
  int keyboardCell_ = 0;
};

}  // namespace lumivox
