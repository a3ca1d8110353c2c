#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace lumivox {

// Misbehaviours the emulated sign can show on request. Each kind strikes at its own occasion.
enum class FaultKind {
  Silence,            // an answer is not sent (occasion: every answer)
  WrongWakeAnswer,    // the wake byte is answered with `value` instead of "O" (occasion: every wake answer)
  CorruptHeaderEcho,  // header echo byte `index` (0..13) is XORed with `value` (occasion: every header echo)
  MissingBlockEcho,   // a block go-ahead "B" is not heard and not echoed (occasion: every "B")
  ShortRead,          // a memory read sends only its first `count` bytes (occasion: every memory read)
  WrongXor,           // a memory read's XOR byte is XORed with `value` (occasion: every memory read)
  ExtraBytes,         // `count` bytes of `value` follow an answer (occasion: every answer)
  Flood,              // after an answer, bytes of `value` follow without end (occasion: every answer)
  LateAnswer,         // an answer starts `delayMicros` late (occasion: every answer)
  LineVanishes,       // the line goes away for good (occasion: every exchange the sign starts to hear)
  CorruptStore,       // the byte at display address `index` is stored XORed with `value` (occasion: every memory
                      // write the sign stores; one that does not cover the address is stored unharmed)
};

struct Fault {
  FaultKind kind = FaultKind::Silence;
  int skip = 0;             // occasions that pass unharmed before the fault strikes
  bool persistent = false;  // strikes on every occasion after the skipped ones; otherwise once
  int index = 0;
  int count = 0;
  std::uint8_t value = 0;
  std::int64_t delayMicros = 0;

  // A fault of `kind` with parameters that make it visible: a wrong wake answer 'X', echo byte 0 with all
  // bits flipped, a read of 7425 bytes, a flipped XOR byte, three extra bytes 0x55, a flood of 0x55,
  // an answer 200 ms late, the first text byte stored with its lowest bit flipped.
  static Fault of(FaultKind kind);
};

// The faults waiting for their occasions.
class FaultPlan {
 public:
  void add(const Fault& fault);
  void clear();
  bool empty() const { return faults_.empty(); }

  // Called at an occasion of `kind`: the fault that strikes now, if any. One-shot faults are used up.
  std::optional<Fault> strike(FaultKind kind);

 private:
  std::vector<Fault> faults_;
};

}  // namespace lumivox
