#pragma once

#include <cstdint>
#include <string>

#include "common/picture.h"

namespace lumivox {

// Where a headless run puts its pictures. Times are microseconds of simulated time since the run began.
class FrameSink {
 public:
  virtual ~FrameSink() = default;
  // The picture when the run begins (time 0).
  virtual bool begin(const Picture& picture) = 0;
  // A picture different from the one before, shown from `micros` on.
  virtual bool addFrame(const Picture& picture, std::int64_t micros) = 0;
  // The run ended at `micros`; the last picture lasts until then.
  virtual bool finish(std::int64_t micros) = 0;
  // Why the last call returned false (German, with the path).
  const std::string& error() const { return error_; }

 protected:
  std::string error_;
};

}  // namespace lumivox
