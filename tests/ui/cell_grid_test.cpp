// The cell geometry and arrow-key moves the grid widgets share.
#include "ui/cell_grid.h"

#include <QtTest>

using namespace lumivox;

namespace {

// The graphic picker's grid (rules between cells, left and right go on into the next row) and the pixel
// editor's (no rules, the arrow keys stop at every edge).
const CellGrid Picker{3, 11, {16, 14}, 1, true};
const CellGrid Pixels{8, 7, {36, 36}};

}  // namespace

class CellGridTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void cellsSitBetweenTheRules();
  void arrowKeysMoveWithinTheGrid();
};

void CellGridTest::cellsSitBetweenTheRules() {
  QCOMPARE(Picker.size(), QSize(3 * 16 + 4, 11 * 14 + 12));
  QCOMPARE(Picker.cellRect(4), QRect(18, 16, 16, 14));
  QCOMPARE(Pixels.size(), QSize(288, 252));
  QCOMPARE(Pixels.cellRect(9), QRect(36, 36, 36, 36));
  const struct {
    const CellGrid& grid;
    QPoint point;
    int cell;
  } cases[] = {
      {Picker, {0, 5}, -1},   {Picker, {1, 1}, 0},    {Picker, {17, 1}, -1}, {Picker, {18, 16}, 4},
      {Picker, {51, 160}, -1}, {Picker, {50, 164}, 32}, {Pixels, {0, 0}, 0},   {Pixels, {35, 36}, 8},
      {Pixels, {287, 251}, 55}, {Pixels, {288, 0}, -1},  {Pixels, {-1, 3}, -1}, {Pixels, {3, 252}, -1},
  };
  for (const auto& c : cases) QCOMPARE(c.grid.cellAt(c.point), c.cell);
}

void CellGridTest::arrowKeysMoveWithinTheGrid() {
  const struct {
    const CellGrid& grid;
    int from;
    int key;
    std::optional<int> to;
  } cases[] = {
      {Picker, 3, Qt::Key_Left, 2},    {Picker, 2, Qt::Key_Right, 3},  {Picker, 0, Qt::Key_Left, 0},
      {Picker, 32, Qt::Key_Right, 32}, {Picker, 31, Qt::Key_Down, 31}, {Picker, 1, Qt::Key_Up, 1},
      {Picker, 4, Qt::Key_Up, 1},      {Pixels, 8, Qt::Key_Left, 8},   {Pixels, 7, Qt::Key_Right, 7},
      {Pixels, 0, Qt::Key_Right, 1},   {Pixels, 1, Qt::Key_Down, 9},   {Pixels, 50, Qt::Key_Down, 50},
      {Pixels, 3, Qt::Key_Up, 3},      {Pixels, 3, Qt::Key_Space, {}}, {Picker, 3, Qt::Key_Return, {}},
  };
  for (const auto& c : cases) QCOMPARE(c.grid.moved(c.from, c.key), c.to);
}

QTEST_MAIN(CellGridTest)
#include "cell_grid_test.moc"
