#pragma once

namespace lumivox {

// The waits of a memory write, in ticks: for the wake answer, after the write command, and for each block's
// go-ahead. The display needs more time for the text area than for the small areas.
struct WriteTiming {
  int wakeLimitTicks;
  int commandPauseTicks;
  int blockWaitTicks;
};

namespace write_timing {

inline constexpr WriteTiming texts{1000, 10, 100};
inline constexpr WriteTiming graphics{1000, 1, 10};
inline constexpr WriteTiming timers{1000, 1, 10};
inline constexpr WriteTiming columnCount{100, 1, 10};

}  // namespace write_timing

}  // namespace lumivox
