/*
 * Builds faults with parameters that show, and keeps a list of waiting faults that the emulator
 * asks for at each occasion of a kind. strike looks only at the first waiting fault of that kind.
 * It counts down that fault's skip, then hands out a copy and drops one-shot faults, so the next
 * fault of the same kind takes over.
 */
#include "emulator/fault.h"

#include <algorithm>

namespace lumivox {

Fault Fault::of(FaultKind kind) {
  Fault fault;
  fault.kind = kind;
  // Kinds without a case keep the struct defaults.
  switch (kind) {
    case FaultKind::WrongWakeAnswer:
      fault.value = 'X';
      break;
    case FaultKind::CorruptHeaderEcho:
    case FaultKind::WrongXor:
      fault.value = 0xFF;
      break;
    case FaultKind::ShortRead:
      fault.count = 7425;
      break;
    case FaultKind::ExtraBytes:
      fault.count = 3;
      fault.value = 0x55;
      break;
    case FaultKind::Flood:
      fault.value = 0x55;
      break;
    case FaultKind::LateAnswer:
      fault.delayMicros = 200'000;
      break;
    case FaultKind::CorruptStore:
      fault.index = 0xA000;
      fault.value = 0x01;
      break;
    case FaultKind::Silence:
    case FaultKind::MissingBlockEcho:
    case FaultKind::LineVanishes:
      break;
  }
  return fault;
}

void FaultPlan::add(const Fault& fault) { faults_.push_back(fault); }

void FaultPlan::clear() { faults_.clear(); }

std::optional<Fault> FaultPlan::strike(FaultKind kind) {
  // A persistent fault stays first in line for its kind, so later faults of that kind never
  // strike.
  auto it = std::find_if(faults_.begin(), faults_.end(), [kind](const Fault& f) { return f.kind == kind; });
  if (it == faults_.end()) return std::nullopt;
  // With skip=2, the first two occasions pass unharmed and the third strikes.
  if (it->skip > 0) {
    --it->skip;
    return std::nullopt;
  }
  // The fault is copied before erase, because erase invalidates it.
  Fault struck = *it;
  if (!it->persistent) faults_.erase(it);
  return struck;
}

}  // namespace lumivox
