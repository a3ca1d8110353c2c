/*
 * Edits one graphic character as a grid of framed cells, one QFrame per pixel, placed by a
 * CellGrid. Mouse input goes only to the grid, which maps a point to a cell and paints it; the
 * space bar switches the marked cell. Each change goes into character_ first, and showCell then
 * repaints that one cell from it. StrokeHistory records a drag as one step: the first painted cell
 * opens the step and finishStroke closes it. Undo, redo, focus loss and the space bar all close
 * any open stroke first, so a half-done drag never mixes with another step.
 */
#include "ui/pixel_grid.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace lumivox {

namespace {

constexpr int Columns = GraphicCharacter::columnCount;
constexpr int Rows = GraphicCharacter::rowCount;
const QColor LitColor(255, 255, 0);
const QColor DarkColor(0, 0, 128);
const QColor LineColor(64, 64, 64);
const QColor MarkColor(255, 255, 255);

}  // namespace

// The CellGrid fixes where each cell lies and its overall size from the column and row counts and
// the 36-pixel cell.
PixelGrid::PixelGrid(QWidget* parent) : QWidget(parent), grid_{Columns, Rows, {cellSize, cellSize}} {
  setObjectName("pixelGrid");
  setAccessibleName("Bildpunkte des Grafikzeichens");
  setFocusPolicy(Qt::StrongFocus);
  setFixedSize(grid_.size());
  for (int index = 0; index < cellCount; ++index) {
    auto* cell = new QFrame(this);
    cell->setObjectName(QString("PX2_%1").arg(index));
    // Numbers are 1-based. Cell 9 is column 9 % 8 + 1 = 2, row 9 / 8 + 1 = 2.
    cell->setAccessibleName(QString("Bildpunkt Spalte %1, Zeile %2").arg(index % Columns + 1).arg(index / Columns + 1));
    cell->setFrameShape(QFrame::Box);
    cell->setAutoFillBackground(true);
    // The grid takes every press and drag, so a stroke can pass from cell to cell.
    cell->setAttribute(Qt::WA_TransparentForMouseEvents);
    cell->setGeometry(grid_.cellRect(index));
    cells_[static_cast<std::size_t>(index)] = cell;
  }
  showAll();
}

void PixelGrid::setCharacter(const GraphicCharacter& character) {
  character_ = character;
  // Clearing the history keeps undo from bringing back pixels of the character shown before.
  history_.clear();
  showAll();
}

void PixelGrid::undo() {
  // Closes a stroke still open from a drag, so that stroke is what gets undone.
  finishStroke();
  if (const auto before = history_.undo()) {
    character_ = *before;
    showAll();
  }
}

void PixelGrid::redo() {
  finishStroke();
  if (const auto after = history_.redo()) {
    character_ = *after;
    showAll();
  }
}

void PixelGrid::paintAt(QPoint point, bool lit) {
  const int index = grid_.cellAt(point);
  // A point outside every cell paints nothing and opens no stroke.
  if (index < 0) return;
  // The stroke opens on the first cell painted, and its starting state is saved for undo.
  if (!history_.strokeOpen()) history_.beginStroke(character_);
  character_.setPixel(index % Columns, index / Columns, lit);
  showCell(index);
}

void PixelGrid::finishStroke() { history_.endStroke(character_); }

void PixelGrid::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
    // A left press lights, a right press darkens; other buttons are accepted but paint nothing.
    paintAt(event->position().toPoint(), event->button() == Qt::LeftButton);
  }
  event->accept();
}

void PixelGrid::mouseMoveEvent(QMouseEvent* event) {
  // With both buttons held, left wins and the drag lights.
  if (event->buttons() & Qt::LeftButton) {
    paintAt(event->position().toPoint(), true);
  } else if (event->buttons() & Qt::RightButton) {
    paintAt(event->position().toPoint(), false);
  }
  event->accept();
}

void PixelGrid::mouseReleaseEvent(QMouseEvent* event) {
  // The stroke ends only when no painting button is still held; letting go of left while right is
  // down keeps it open.
  if (!(event->buttons() & (Qt::LeftButton | Qt::RightButton))) finishStroke();
  event->accept();
}

void PixelGrid::keyPressEvent(QKeyEvent* event) {
  // An arrow key moves the mark; the old cell is repainted to lose it, then the new one gains it.
  if (const auto cell = grid_.moved(keyboardCell_, event->key())) {
    const int previous = keyboardCell_;
    keyboardCell_ = *cell;
    showCell(previous);
    showCell(keyboardCell_);
    return;
  }
  if (event->key() != Qt::Key_Space) {
    // Keys other than arrows and space go to the base class, for example Tab to leave the grid.
    QWidget::keyPressEvent(event);
    return;
  }
  const int column = keyboardCell_ % Columns;
  const int row = keyboardCell_ / Columns;
  // Any open drag stroke is closed first, then the switch is recorded as a step of its own.
  finishStroke();
  history_.beginStroke(character_);
  character_.setPixel(column, row, !character_.pixel(column, row));
  finishStroke();
  showCell(keyboardCell_);
}

void PixelGrid::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // Shows the mark, which showCell draws only while the grid has focus.
  showCell(keyboardCell_);
}

void PixelGrid::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  // Losing focus ends a drag in progress and removes the mark.
  finishStroke();
  showCell(keyboardCell_);
}

void PixelGrid::showCell(int index) {
  QFrame* cell = cells_[static_cast<std::size_t>(index)];
  const bool lit = character_.pixel(index % Columns, index / Columns);
  // The mark needs focus as well, so a grid without focus shows no marked cell.
  const bool marked = index == keyboardCell_ && hasFocus();
  QPalette palette = cell->palette();
  palette.setColor(QPalette::Window, lit ? LitColor : DarkColor);
  palette.setColor(QPalette::WindowText, marked ? MarkColor : LineColor);
  cell->setPalette(palette);
  cell->setLineWidth(marked ? 3 : 1);
  cell->setAccessibleDescription(lit ? "leuchtet" : "dunkel");
}

void PixelGrid::showAll() {
  for (int index = 0; index < cellCount; ++index) showCell(index);
}

}  // namespace lumivox
