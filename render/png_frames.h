#pragma once

#include <filesystem>

#include "render/frame_sink.h"

namespace lumivox {

// One PNG file per frame in a folder, named in playing order ("frame_00001.png" on), each the picture pixel
// for pixel. The picture at the start of the run is not a frame of its own.
class PngFrames : public FrameSink {
 public:
  explicit PngFrames(std::filesystem::path folder) : folder_(std::move(folder)) {}

  bool begin(const Picture& picture) override;
  bool addFrame(const Picture& picture, std::int64_t micros) override;
  bool finish(std::int64_t) override { return true; }

  // The file name of frame n (1-based).
  static std::string frameName(int number);

 private:
  std::filesystem::path folder_;
  int written_ = 0;
};

// Writes one picture as an 8-bit RGB PNG file, whole or not at all; false when it cannot be written.
bool writePng(const Picture& picture, const std::filesystem::path& file);

}  // namespace lumivox
