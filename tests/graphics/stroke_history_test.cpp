/*
 * Tests StrokeHistory, which takes the character's state at beginStroke and at endStroke, so that
 * undo and redo move between whole strokes. A stroke that leaves the character unchanged adds no
 * step, and a new stroke drops the steps waiting for redo. endStroke without an open stroke, or
 * after clear, records nothing.
 */
#include "graphics/stroke_history.h"

#include <gtest/gtest.h>

namespace lumivox {
namespace {

GraphicCharacter withPixels(std::initializer_list<std::pair<int, int>> lit) {
  GraphicCharacter character;
  for (const auto& [column, row] : lit) character.setPixel(column, row, true);
  return character;
}

// Paints one stroke on `grid` as the window does: the state before, the cells, the state after.
void stroke(StrokeHistory& history, GraphicCharacter& grid, std::initializer_list<std::pair<int, int>> cells,
            bool lit) {
  // This state, taken before the first cell is painted, is what undo later returns.
  history.beginStroke(grid);
  for (const auto& [column, row] : cells) grid.setPixel(column, row, lit);
  history.endStroke(grid);
}

TEST(StrokeHistory, EachStrokeIsUndoneAndRedoneAsOneStep) {
  StrokeHistory history;
  GraphicCharacter grid;
  stroke(history, grid, {{0, 0}, {1, 0}, {2, 0}}, true);
  stroke(history, grid, {{1, 0}, {1, 1}}, false);
  const GraphicCharacter afterBoth = grid;
  // The second stroke darkened (1,0), and darkening (1,1) changed nothing because it was never
  // lit.
  EXPECT_EQ(afterBoth, withPixels({{0, 0}, {2, 0}}));

  // Undo returns the state from before each stroke, newest first.
  ASSERT_EQ(history.undo(), withPixels({{0, 0}, {1, 0}, {2, 0}}));
  ASSERT_EQ(history.undo(), GraphicCharacter{});
  EXPECT_FALSE(history.canUndo());
  // With no step left, undo gives nullopt instead of a state.
  EXPECT_EQ(history.undo(), std::nullopt);

  ASSERT_EQ(history.redo(), withPixels({{0, 0}, {1, 0}, {2, 0}}));
  ASSERT_EQ(history.redo(), afterBoth);
  EXPECT_FALSE(history.canRedo());
  EXPECT_EQ(history.redo(), std::nullopt);
  EXPECT_TRUE(history.canUndo());
}

TEST(StrokeHistory, AStrokeThatChangesNothingIsNoStep) {
  StrokeHistory history;
  GraphicCharacter grid = withPixels({{3, 3}});
  // (3,3) was already lit and (4,4) already dark, so neither stroke changes the grid.
  stroke(history, grid, {{3, 3}}, true);
  stroke(history, grid, {{4, 4}}, false);
  EXPECT_FALSE(history.canUndo());
  // Lighting and darkening the same cell in one stroke leaves the grid as it was.
  history.beginStroke(grid);
  grid.setPixel(5, 5, true);
  grid.setPixel(5, 5, false);
  history.endStroke(grid);
  EXPECT_FALSE(history.canUndo());
}

TEST(StrokeHistory, ANewStrokeDropsWhatWasUndone) {
  StrokeHistory history;
  GraphicCharacter grid;
  stroke(history, grid, {{0, 0}}, true);
  stroke(history, grid, {{7, 6}}, true);
  // The caller puts what undo returns back into the grid; the history does not touch the grid
  // itself.
  grid = *history.undo();
  EXPECT_TRUE(history.canRedo());
  stroke(history, grid, {{4, 2}}, true);
  EXPECT_FALSE(history.canRedo());
  // The undone (7,6) stroke is gone, so this undo removes the (4,2) stroke and returns the state
  // with only (0,0) lit.
  EXPECT_EQ(history.undo(), withPixels({{0, 0}}));
  EXPECT_EQ(history.undo(), GraphicCharacter{});
}

TEST(StrokeHistory, AnEndWithoutABeginAndClearingLeaveNoSteps) {
  StrokeHistory history;
  // endStroke with no open stroke adds no step.
  history.endStroke(withPixels({{1, 1}}));
  EXPECT_FALSE(history.canUndo());
  GraphicCharacter grid;
  stroke(history, grid, {{1, 1}}, true);
  history.beginStroke(grid);
  EXPECT_TRUE(history.strokeOpen());
  // clear closes the open stroke and drops every undo and redo step.
  history.clear();
  EXPECT_FALSE(history.strokeOpen());
  EXPECT_FALSE(history.canUndo());
  EXPECT_FALSE(history.canRedo());
}

}  // namespace
}  // namespace lumivox
