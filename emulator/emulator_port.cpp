/*
 * Presents an emulated sign as a SerialPort on a single COM number. Writes pass straight to the
 * sign's receive at the current clock time, using the settings given at open. Reads go through
 * collect, which pulls the answer bytes that have arrived into a buffer capped at receiveCapBytes
 * and counts the overflow as dropped. Once the sign's line vanishes, the next write or collect
 * closes the port, and open refuses from then on.
 */
#include "emulator/emulator_port.h"

#include <algorithm>
#include <utility>

namespace lumivox {

EmulatorPort::EmulatorPort(DisplayEmulator& sign, std::function<std::int64_t()> clockMicros, int portNumber)
    : sign_(sign), clockMicros_(std::move(clockMicros)), portNumber_(portNumber) {}

bool EmulatorPort::open(int portNumber, const LineSettings& line) {
  if (open_ || portNumber != portNumber_ || !isValidLine(line) || sign_.lineVanished()) return false;
  // Output the sign produced while the port was closed is drained and discarded.
  sign_.takeOutput(clockMicros_());
  settings_ = line;
  received_.clear();
  open_ = true;
  return true;
}

void EmulatorPort::close() {
  open_ = false;
  received_.clear();
}

bool EmulatorPort::write(const Bytes& bytes) {
  if (!open_) return false;
  if (!sign_.lineVanished()) sign_.receive(bytes, clockMicros_(), settings_);
  // This is checked again after receive, because a byte in this very write can make the line
  // vanish.
  if (sign_.lineVanished()) {
    close();
    return false;
  }
  return true;
}

Bytes EmulatorPort::takeAll() {
  collect();
  // The buffer is handed over and left empty.
  return std::exchange(received_, {});
}

std::size_t EmulatorPort::bufferedCount() {
  collect();
  return received_.size();
}

std::optional<std::int64_t> EmulatorPort::nextArrivalMicros() const {
  if (!open_) return std::nullopt;
  // The arrival time comes from the sign whether or not collect has run, so it can point at bytes
  // the cap will later drop.
  return sign_.nextOutputMicros();
}

void EmulatorPort::collect() {
  if (!open_) return;
  if (sign_.lineVanished()) {
    close();
    return;
  }
  const Bytes arrived = sign_.takeOutput(clockMicros_());
  // received_ never exceeds the cap, so room cannot wrap. With 65530 bytes held and 10 arriving, 6
  // are kept and 4 are counted as dropped.
  const std::size_t room = receiveCapBytes - received_.size();
  const std::size_t kept = std::min(room, arrived.size());
  received_.insert(received_.end(), arrived.begin(), arrived.begin() + static_cast<std::ptrdiff_t>(kept));
  dropped_ += arrived.size() - kept;
}

}  // namespace lumivox
