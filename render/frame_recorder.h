#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/host.h"
#include "common/picture.h"
#include "render/frame_sink.h"
#include "sim/pixel_surface.h"

namespace lumivox {

// What a headless run says while it plays: a message, or a question with the answer given (" Ja", " Nein").
// German, lines broken with CR LF as a window shows them.
using RunNote = std::function<void(const std::string&)>;

// The host of a headless run: time and waiting come from `clock`; every yield that shows a picture different
// from the last one hands it to the sink; questions get the answer chosen for the run, and they and the
// messages go to `note`.
class FrameRecorder : public Host {
 public:
  FrameRecorder(Host& clock, const PixelSurface& picture, FrameSink& sink, bool answer, RunNote note)
      : clock_(clock), picture_(picture), sink_(sink), answer_(answer), note_(std::move(note)) {}

  // The run begins now with the picture as it is.
  bool begin();
  // The run has ended now.
  bool finish();
  // Called once when the sink fails, so the run can be stopped.
  std::function<void()> onSinkFailure;
  // Called after every yield, once the picture has been handed on.
  std::function<void()> afterYield;

  std::int64_t elapsedMicros() { return clock_.monotonicMicros() - startMicros_; }
  int frames() const { return frames_; }
  bool sinkFailed() const { return sinkFailed_; }

  std::int64_t monotonicMicros() override { return clock_.monotonicMicros(); }
  void yield(std::int64_t maxWaitMicros, bool wakeOnInput) override;
  WallTime wallClock() override { return clock_.wallClock(); }
  void showMessage(const std::string& text, const std::string& title, MessageIcon icon) override;
  bool askYesNo(const std::string& text, const std::string& title, MessageIcon icon) override;
  void setBusyPointer(bool) override {}
  void showCountdown(const std::string&) override {}
  void closeCountdown() override {}

 private:
  void sinkResult(bool ok);

  Host& clock_;
  const PixelSurface& picture_;
  FrameSink& sink_;
  bool answer_;
  RunNote note_;
  std::int64_t startMicros_ = 0;
  std::uint64_t lastRevision_ = 0;
  Picture lastPicture_;
  int frames_ = 0;
  bool sinkFailed_ = false;
};

}  // namespace lumivox
