#pragma once

#include <cstdint>
#include <random>

namespace lumivox {

// The random source of the trickle: values uniform in [0, 1) from a generator seeded with a fixed value, so
// the same sequence comes after every program start. The sequence is the same on every platform.
class TrickleRandom {
 public:
  static constexpr std::uint64_t seed = 20040617;

  // The next value, in [0, 1).
  double next();

 private:
  std::mt19937_64 engine_{seed};
};

// The program's one trickle generator: seeded once at its first use and never reseeded, so every trickle
// continues the sequence of the one before.
TrickleRandom& programTrickleRandom();

}  // namespace lumivox
