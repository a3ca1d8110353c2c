/*
 * A pop-up frame lets the operator pick one colour from ledColourPalette, laid out in two columns
 * of eight cells under a bold caption. offer() sets the caption, stores the callback, puts the
 * keyboard frame on cell 0 and shows the frame with focus. A click or Enter/Space goes through
 * choose(), which hides the frame and then passes the cell's colour to the callback. The arrow
 * keys move keyboardCell_ through moveKeyboardCell(), which also updates the accessible
 * description and repaints. Escape only hides the frame.
 */
#include "ui/colour_palette.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "sim/led_colour_choice.h"

namespace lumivox {

namespace {

// Pixel sizes shared by the layout in the constructor, offer() and cellRect(), so all three agree
// on where a cell lies.
constexpr int Cell = 18;
constexpr int Gap = 4;
constexpr int CaptionHeight = 22;
constexpr int CellsPerColumn = 8;

}  // namespace

ColourPalette::ColourPalette(QWidget* parent) : QFrame(parent) {
  setObjectName("SSPanel4");
  setAccessibleName("Farbe wählen");
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);
  setFocusPolicy(Qt::StrongFocus);
  caption_ = new QLabel(this);
  caption_->setObjectName("SSPanel4Caption");
  // The width given here is replaced at once by adjustSize(), which sizes the label to its text.
  caption_->setGeometry(Gap, 2, 2 * Cell + 3 * Gap + 100, CaptionHeight - 4);
  QFont font = caption_->font();
  font.setBold(true);
  caption_->setFont(font);
  caption_->adjustSize();
  // The width is the larger of two cells with three gaps (2*18+3*4 = 48) and the caption plus a
  // gap on each side; the height is 22 + 8*(18+4) + 4 = 202.
  setFixedSize(std::max(2 * Cell + 3 * Gap, caption_->width() + 2 * Gap),
               CaptionHeight + CellsPerColumn * (Cell + Gap) + Gap);
  // Hidden until offer() is called.
  hide();
}

void ColourPalette::offer(const QString& caption, std::function<void(Rgb)> chosen) {
  caption_->setText(caption);
  caption_->adjustSize();
  // Recomputed because each caption can have a different width; the height stays fixed.
  setFixedWidth(std::max(2 * Cell + 3 * Gap, caption_->width() + 2 * Gap));
  chosen_ = std::move(chosen);
  // Each offer starts the keyboard frame on cell 0, whatever cell was used last.
  moveKeyboardCell(0);
  show();
  raise();
  // Taking focus sends the arrow keys and Escape to keyPressEvent.
  setFocus();
}

// The two columns are centred in the frame's width. For example, with width 48, cell 9 is in
// column 1 and row 1, left = (48-36-4)/2 = 4, so the cell is at (26, 44) with size 18 by 18.
QRect ColourPalette::cellRect(int index) const {
  const int column = index / CellsPerColumn;
  const int row = index % CellsPerColumn;
  const int left = (width() - 2 * Cell - Gap) / 2;
  return {left + column * (Cell + Gap), CaptionHeight + row * (Cell + Gap), Cell, Cell};
}

void ColourPalette::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.setPen(Qt::black);
  for (int i = 0; i < static_cast<int>(ledColourPalette.size()); ++i) {
    const Rgb c = ledColourPalette[static_cast<std::size_t>(i)];
    painter.fillRect(cellRect(i), QColor(c.r, c.g, c.b));
    // Shrinking by one pixel keeps the 1-pixel black border inside the 18-pixel cell.
    painter.drawRect(cellRect(i).adjusted(0, 0, -1, -1));
  }
  // The 2-pixel highlight frame is drawn just outside the keyboard cell, and only while the frame
  // has focus.
  if (hasFocus()) {
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawRect(cellRect(keyboardCell_).adjusted(-2, -2, 1, 1));
  }
}

void ColourPalette::mousePressEvent(QMouseEvent* event) {
  for (int i = 0; i < static_cast<int>(ledColourPalette.size()); ++i) {
    // A click between cells or on the caption matches no rectangle, so the frame stays open.
    if (cellRect(i).contains(event->position().toPoint())) return choose(i);
  }
}

void ColourPalette::keyPressEvent(QKeyEvent* event) {
  const int count = static_cast<int>(ledColourPalette.size());
  switch (event->key()) {
    case Qt::Key_Escape:
      // The colours stay as they are.
      hide();
      return;
    case Qt::Key_Up:
      // Up and Down stop at the top and bottom of a column and never wrap into the other column.
      return moveKeyboardCell(keyboardCell_ % CellsPerColumn > 0 ? keyboardCell_ - 1 : keyboardCell_);
    case Qt::Key_Down:
      return moveKeyboardCell(keyboardCell_ % CellsPerColumn < CellsPerColumn - 1 ? keyboardCell_ + 1 : keyboardCell_);
    case Qt::Key_Left:
      // Left moves only from the second column to the same row of the first.
      return moveKeyboardCell(keyboardCell_ >= CellsPerColumn ? keyboardCell_ - CellsPerColumn : keyboardCell_);
    case Qt::Key_Right:
      // Right moves only when the target exists; with 16 colours, cell 9 would go to 17, which is
      // not below 16, so it stays at 9.
      return moveKeyboardCell(keyboardCell_ + CellsPerColumn < count ? keyboardCell_ + CellsPerColumn : keyboardCell_);
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      return choose(keyboardCell_);
    default:
      QFrame::keyPressEvent(event);
  }
}

// The frame is hidden before the callback runs, so a callback that calls offer() again leaves the
// frame shown. When no callback is set, choosing only hides the frame.
void ColourPalette::choose(int index) {
  hide();
  if (chosen_) chosen_(ledColourPalette[static_cast<std::size_t>(index)]);
}

// The index must be a valid position in ledColourPalette; every caller passes 0 or a cell already
// checked against the column rules.
void ColourPalette::moveKeyboardCell(int index) {
  keyboardCell_ = index;
  const Rgb c = ledColourPalette[static_cast<std::size_t>(index)];
  // A screen reader reads the cell the frame is on.
  setAccessibleDescription(QString("Feld %1: Rot %2, Grün %3, Blau %4").arg(index).arg(c.r).arg(c.g).arg(c.b));
  // Repaints so the highlight frame moves to the new cell.
  update();
}

}  // namespace lumivox
