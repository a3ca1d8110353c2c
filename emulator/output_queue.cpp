#include "emulator/output_queue.h"

namespace lumivox {

OutputQueue::OutputQueue(double characterMicros) : pacer_(characterMicros) {}

void OutputQueue::schedule(const Bytes& bytes, std::int64_t readyMicros) {
  for (std::uint8_t byte : bytes) pending_.push_back({pacer_.place(readyMicros), byte});
}

void OutputQueue::startFlood(std::uint8_t floodByte) { floodByte_ = floodByte; }

void OutputQueue::stopFlood() { floodByte_.reset(); }

Bytes OutputQueue::take(std::int64_t nowMicros) {
  Bytes out;
  while (!pending_.empty() && pending_.front().dueMicros <= nowMicros) {
    out.push_back(pending_.front().byte);
    pending_.pop_front();
  }
  if (!floodByte_ || !pending_.empty()) return out;
  std::size_t flooded = 0;
  while (pacer_.peek(pacer_.freeMicros()) <= nowMicros) {
    if (flooded == floodBurstCap) {
      // Skip the backlog rather than hand out an unbounded burst.
      pacer_.place(nowMicros);
      break;
    }
    pacer_.place(pacer_.freeMicros());
    out.push_back(*floodByte_);
    ++flooded;
  }
  return out;
}

std::optional<std::int64_t> OutputQueue::nextDueMicros() const {
  if (!pending_.empty()) return pending_.front().dueMicros;
  if (floodByte_) return pacer_.peek(pacer_.freeMicros());
  return std::nullopt;
}

std::int64_t OutputQueue::freeMicros() const { return pacer_.freeMicros(); }

}  // namespace lumivox
