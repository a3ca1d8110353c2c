#include "sim/trickle_random.h"

namespace lumivox {

double TrickleRandom::next() {
  // The top 53 bits fill a double's mantissa exactly; the standard distributions differ between libraries.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

TrickleRandom& programTrickleRandom() {
  static TrickleRandom random;
  return random;
}

}  // namespace lumivox
