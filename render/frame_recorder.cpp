/*
 * Sits between the simulation and the clock: time and waits pass through to the clock, and at each
 * yield a changed picture goes to the sink with its time since begin. The first failed sink call
 * is latched, so no further pictures reach the sink and finish skips it.
 */
#include "render/frame_recorder.h"

namespace lumivox {

// begin must come first: it fixes time zero and the last picture, so the first yield hands on only
// a picture that differs from the starting one.
bool FrameRecorder::begin() {
  startMicros_ = clock_.monotonicMicros();
  lastRevision_ = picture_.revision();
  lastPicture_ = picture_.picture();
  sinkResult(sink_.begin(picture_.picture()));
  return !sinkFailed_;
}

bool FrameRecorder::finish() {
  if (!sinkFailed_) sinkResult(sink_.finish(elapsedMicros()));
  return !sinkFailed_;
}

void FrameRecorder::yield(std::int64_t maxWaitMicros, bool wakeOnInput) {
  // The picture is shown when the simulation yields; the revision spares comparing unchanged pictures.
  if (!sinkFailed_ && picture_.revision() != lastRevision_) {
    lastRevision_ = picture_.revision();
    if (picture_.picture() != lastPicture_) {
      lastPicture_ = picture_.picture();
      ++frames_;
      sinkResult(sink_.addFrame(picture_.picture(), elapsedMicros()));
    }
  }
  clock_.yield(maxWaitMicros, wakeOnInput);
  if (afterYield) afterYield();
}

// Only the first failure calls onSinkFailure; later results, good or bad, change nothing.
void FrameRecorder::sinkResult(bool ok) {
  if (ok || sinkFailed_) return;
  sinkFailed_ = true;
  if (onSinkFailure) onSinkFailure();
}

void FrameRecorder::showMessage(const std::string& text, const std::string&, MessageIcon) {
  if (note_) note_(text);
}

bool FrameRecorder::askYesNo(const std::string& text, const std::string&, MessageIcon) {
  if (note_) note_(text + (answer_ ? " Ja" : " Nein"));
  return answer_;
}

}  // namespace lumivox
