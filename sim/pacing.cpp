#include "sim/pacing.h"

#include <algorithm>

namespace lumivox {

void Pacer::start() {
  deadline_ = host_.monotonicMicros();
  started_ = true;
}

void Pacer::resync() {
  if (!started_) {
    start();
    return;
  }
  deadline_ = std::max(deadline_, host_.monotonicMicros());
}

void Pacer::wait(std::int64_t passes) {
  if (!started_) start();
  deadline_ = std::max(deadline_, host_.monotonicMicros() - maxLagMicros);
  deadline_ += std::max<std::int64_t>(passes, 0) * microsPerPass;
  for (;;) {
    const std::int64_t remaining = deadline_ - host_.monotonicMicros();
    if (remaining <= 0 || remaining < resolution_) return;
    // Whole timer steps only, so the sleep never overshoots; the rest is owed to the next wait.
    host_.yield(resolution_ > 0 ? remaining / resolution_ * resolution_ : remaining, false);
  }
}

}  // namespace lumivox
