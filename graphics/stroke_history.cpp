/*
 * Records strokes as before/after pairs on a done stack and an undone stack; undo and redo move
 * the top pair between them and return the grid to show.
 */
#include "graphics/stroke_history.h"

namespace lumivox {

void StrokeHistory::beginStroke(const GraphicCharacter& before) { strokeStart_ = before; }

void StrokeHistory::endStroke(const GraphicCharacter& after) {
  // An end without a begun stroke is ignored.
  if (!strokeStart_) return;
  const GraphicCharacter before = *strokeStart_;
  strokeStart_.reset();
  // A stroke that changed nothing leaves the redo side intact.
  if (before == after) return;
  done_.push_back({before, after});
  undone_.clear();
}

std::optional<GraphicCharacter> StrokeHistory::undo() {
  if (done_.empty()) return std::nullopt;
  const Step step = done_.back();
  done_.pop_back();
  undone_.push_back(step);
  return step.before;
}

std::optional<GraphicCharacter> StrokeHistory::redo() {
  if (undone_.empty()) return std::nullopt;
  const Step step = undone_.back();
  undone_.pop_back();
  done_.push_back(step);
  return step.after;
}

void StrokeHistory::clear() {
  done_.clear();
  undone_.clear();
  strokeStart_.reset();
}

}  // namespace lumivox
