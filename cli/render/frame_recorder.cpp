/*
 * Records the simulated sign's picture as frames of a sink, timed in microseconds since begin. At
 * each yield a frame is added only when the picture changed. A sink's first failure is latched,
 * calls the failure hook once and stops further frames. As a host it logs messages and answers
 * every question with a fixed answer.
 */
#include "cli/render/frame_recorder.h"

#include <algorithm>

#include "cli/terminal_text.h"

namespace lumivox {

bool FrameRecorder::begin() {
  startMicros_ = clock_.monotonicMicros();
  // The starting picture is the baseline, so the first yield adds a frame only after a real
  // change.
  lastRevision_ = picture_.revision();
  lastPicture_.assign(picture_.pixels().begin(), picture_.pixels().end());
  sinkResult(sink_.begin(picture_));
  return !sinkFailed_;
}

bool FrameRecorder::finish() {
  // A failed sink is not finished; the result stays false.
  if (!sinkFailed_) sinkResult(sink_.finish(elapsedMicros()));
  return !sinkFailed_;
}

void FrameRecorder::yield(std::int64_t maxWaitMicros, bool wakeOnInput) {
  // The picture is shown when the simulation yields; the revision spares comparing unchanged pictures.
  if (!sinkFailed_ && picture_.revision() != lastRevision_) {
    lastRevision_ = picture_.revision();
    const auto pixels = picture_.pixels();
    // A new revision may still carry the same pixels, so only a true difference counts as a frame.
    if (pixels.size() != lastPicture_.size() || !std::equal(pixels.begin(), pixels.end(), lastPicture_.begin())) {
      lastPicture_.assign(pixels.begin(), pixels.end());
      ++frames_;
      sinkResult(sink_.addFrame(picture_, elapsedMicros()));
    }
  }
  // Frames are taken before the wait, so each picture is timed when the simulation yields it.
  clock_.yield(maxWaitMicros, wakeOnInput);
  if (afterYield) afterYield();
}

void FrameRecorder::sinkResult(bool ok) {
  // The hook fires only on the first failure; later results are ignored.
  if (ok || sinkFailed_) return;
  sinkFailed_ = true;
  if (onSinkFailure) onSinkFailure();
}

void FrameRecorder::showMessage(const std::string& text, const std::string&, MessageIcon) {
  log_ << terminalText(text) << '\n';
}

bool FrameRecorder::askYesNo(const std::string& text, const std::string&, MessageIcon) {
  log_ << terminalText(text) << (answer_ ? " Ja" : " Nein") << '\n';
  return answer_;
}

}  // namespace lumivox
