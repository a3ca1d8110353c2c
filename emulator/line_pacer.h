#pragma once

#include <cstdint>

namespace lumivox {

// When bytes sent back to back on a serial line have fully arrived. Byte k of a run (counted from 1)
// arrives at runStart + k * characterMicros, rounded once, so long runs never drift.
class LinePacer {
 public:
  explicit LinePacer(double characterMicros);

  // Places one byte that may start at readyMicros or later; returns when it has fully arrived.
  std::int64_t place(std::int64_t readyMicros);
  // When a byte placed at readyMicros would fully arrive, without placing it.
  std::int64_t peek(std::int64_t readyMicros) const;
  // When the line falls idle after the bytes placed so far.
  std::int64_t freeMicros() const;

 private:
  std::int64_t arrival(std::int64_t runStartMicros, std::int64_t runBytes) const;

  double characterMicros_;
  std::int64_t runStartMicros_ = 0;
  std::int64_t runBytes_ = 0;
};

}  // namespace lumivox
