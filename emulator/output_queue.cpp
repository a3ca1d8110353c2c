/*
 * Turns scheduled answer bytes into timed Pending entries through the LinePacer. take hands them
 * out once they are due, or a bounded time early if they continue a run. A stall every
 * stallEveryBytes pushes bytes later, and the first byte after a stall sets runAfterStallMicros_,
 * which limits how far ahead the rest of its run may go. With adapter latency, times snap to burst
 * boundaries. A flood adds bytes only when nothing is queued. nextDueMicros follows the rules of
 * take so a caller knows when to wake.
 */
#include "emulator/output_queue.h"

#include <algorithm>

namespace lumivox {

OutputQueue::OutputQueue(double characterMicros, LineConditions conditions)
    : pacer_(characterMicros), conditions_(conditions) {}

std::int64_t OutputQueue::burstBefore(std::int64_t micros) const {
  const std::int64_t latency = conditions_.adapterLatencyMicros;
  // With a latency of 4000, 10500 becomes 8000, and burstAfter(10500) gives 12000 while
  // burstAfter(8000) stays 8000.
  return latency > 0 ? micros - micros % latency : micros;
}

std::int64_t OutputQueue::burstAfter(std::int64_t micros) const {
  const std::int64_t earlier = burstBefore(micros);
  return earlier == micros ? micros : earlier + conditions_.adapterLatencyMicros;
}

void OutputQueue::schedule(const Bytes& bytes, std::int64_t readyMicros) {
  for (std::uint8_t byte : bytes) {
    std::int64_t ready = readyMicros;
    const bool stall =
        conditions_.stallEveryBytes > 0 && bytesPlaced_ > 0 && bytesPlaced_ % conditions_.stallEveryBytes == 0;
    if (stall) ready = std::max(ready, pacer_.freeMicros() + conditions_.stallMicros);
    // This is checked before place, against the idle time of the bytes already placed.
    const bool continuesRun = bytesPlaced_ > 0 && ready <= pacer_.freeMicros();
    // endsStall is set only when the stall actually left a gap on the line.
    pending_.push_back({pacer_.place(ready), byte, continuesRun, stall && !continuesRun});
    ++bytesPlaced_;
  }
}

void OutputQueue::startFlood(std::uint8_t floodByte) { floodByte_ = floodByte; }

void OutputQueue::stopFlood() { floodByte_.reset(); }

std::int64_t OutputQueue::aheadAllowed(std::int64_t nowMicros, std::int64_t aheadMicros) const {
  if (!runAfterStallMicros_) return aheadMicros;
  // For a run after a stall that began at 100000, a now of 110000 and an ahead of 60000 allow
  // 10000.
  return std::clamp<std::int64_t>(nowMicros - *runAfterStallMicros_, 0, aheadMicros);
}

Bytes OutputQueue::take(std::int64_t nowMicros, std::int64_t aheadMicros) {
  // With latency, only bytes due by the last burst boundary come out, and none come early.
  if (conditions_.adapterLatencyMicros > 0) {
    nowMicros = burstBefore(nowMicros);
    aheadMicros = 0;
  }
  Bytes out;
  while (!pending_.empty()) {
    const Pending& next = pending_.front();
    const bool arrived = next.dueMicros <= nowMicros;
    const bool runAhead = next.continuesRun && next.dueMicros <= nowMicros + aheadAllowed(nowMicros, aheadMicros);
    if (!arrived && !runAhead) break;
    if (!next.continuesRun) {
      // Each byte that starts a run either records it as following a stall or clears the mark.
      runAfterStallMicros_ = next.endsStall ? std::optional(next.dueMicros) : std::nullopt;
    }
    out.push_back(next.byte);
    pending_.pop_front();
  }
  // Flood bytes don't count in bytesPlaced_, so a flood has no stalls.
  if (!floodByte_ || !pending_.empty()) return out;
  std::size_t flooded = 0;
  // Each flood byte is placed right behind the one before it, keeping the line busy up to
  // nowMicros.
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

std::optional<std::int64_t> OutputQueue::nextDueMicros(std::int64_t aheadMicros) const {
  if (!pending_.empty()) {
    const Pending& next = pending_.front();
    if (conditions_.adapterLatencyMicros > 0) return burstAfter(next.dueMicros);
    if (!next.continuesRun) return next.dueMicros;
    // Handed out once nowMicros + aheadAllowed(nowMicros) reaches it.
    if (runAfterStallMicros_) return std::max(next.dueMicros - aheadMicros, (next.dueMicros + *runAfterStallMicros_ + 1) / 2);
    return next.dueMicros - aheadMicros;
  }
  // With no latency, burstAfter returns its argument unchanged.
  if (floodByte_) return burstAfter(pacer_.peek(pacer_.freeMicros()));
  return std::nullopt;
}

std::int64_t OutputQueue::freeMicros() const { return pacer_.freeMicros(); }

}  // namespace lumivox
