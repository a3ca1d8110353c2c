#pragma once

#include <cstdint>
#include <filesystem>

#include "common/bytes.h"
#include "render/frame_sink.h"

struct GifFileType;

namespace lumivox {

// One animated GIF (endless loop) whose frame delays follow the simulated time. GIF counts delays in
// hundredths of a second and viewers show shorter delays slower, so a picture shown for less than two
// hundredths is replaced by the next one; frame starts are rounded to hundredths of the timeline, so the
// whole animation lasts as long as the run. The file is written whole when the run has ended, so a failed
// run leaves an older file of that name as it was.
class GifAnimation : public FrameSink {
 public:
  explicit GifAnimation(std::filesystem::path file) : file_(std::move(file)) {}
  ~GifAnimation() override;

  bool begin(const Picture& picture) override;
  bool addFrame(const Picture& picture, std::int64_t micros) override;
  bool finish(std::int64_t micros) override;

  static constexpr int shortestDelayHundredths = 2;

 private:
  bool writePending(int delayHundredths);
  bool fail();

  std::filesystem::path file_;
  Bytes bytes_;
  GifFileType* gif_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  Picture pending_;
  std::int64_t pendingStart_ = 0;  // hundredths of a second
};

}  // namespace lumivox
