#pragma once

#include <optional>
#include <vector>

#include "graphics/graphic_set.h"

namespace lumivox {

// The undo and redo steps of the pixel grid: each stroke (press, drag, release) is one step.
class StrokeHistory {
 public:
  // The grid as it was before the stroke's first cell changed.
  void beginStroke(const GraphicCharacter& before);
  // The grid at the end of the stroke; a stroke that changed nothing is no step. A new step drops the steps
  // that were undone.
  void endStroke(const GraphicCharacter& after);
  bool strokeOpen() const { return strokeStart_.has_value(); }

  // The grid before the last step, which moves to the redo side; nullopt when there is nothing to undo.
  std::optional<GraphicCharacter> undo();
  // The grid after the last undone step; nullopt when there is nothing to redo.
  std::optional<GraphicCharacter> redo();
  bool canUndo() const { return !done_.empty(); }
  bool canRedo() const { return !undone_.empty(); }

  // Forgets every step, for a grid that was loaded afresh.
  void clear();

 private:
  struct Step {
    GraphicCharacter before;
    GraphicCharacter after;
  };
  std::vector<Step> done_;
  std::vector<Step> undone_;
  std::optional<GraphicCharacter> strokeStart_;
};

}  // namespace lumivox
