/*
 * Plays the far end of a serial line for tests: each write is recorded and passed to the
 * responder, whose answers queue with a due time on the host's virtual clock, and reads move those
 * already due into the buffer. The host learns the earliest due time as its next input.
 */
#include "tests/support/scripted_port.h"

namespace lumivox::testing {

ScriptedPort::ScriptedPort(VirtualHost& host, std::set<int> ports) : existingPorts(std::move(ports)), host_(host) {
  host_.nextInputMicros = [this] { return nextDueMicros(); };
}

bool ScriptedPort::open(int portNumber, const LineSettings& line) {
  openedPorts.push_back(portNumber);
  lastProblem_ = {};
  // A port outside existingPorts fails with its listed refusal, or with no device when none is
  // listed.
  if (!existingPorts.count(portNumber)) {
    const auto refusal = refusals.find(portNumber);
    lastProblem_ = refusal != refusals.end() ? refusal->second : OpenProblem{OpenProblem::Kind::NoDevice, "", "", ""};
    return false;
  }
  openPort = portNumber;
  openSettings = settingsText(line);
  pending_.clear();
  received_.clear();
  return true;
}

bool ScriptedPort::write(const Bytes& bytes) {
  if (!openPort) return false;
  writes.push_back(bytes);
  if (responder) responder(bytes, *this);
  return true;
}

void ScriptedPort::answer(const Bytes& bytes, std::int64_t delayMicros) {
  pending_.push_back({host_.nowMicros + delayMicros, bytes});
}

std::optional<std::int64_t> ScriptedPort::nextDueMicros() const {
  std::optional<std::int64_t> next;
  for (const auto& p : pending_) {
    if (!next || p.dueMicros < *next) next = p.dueMicros;
  }
  return next;
}

void ScriptedPort::collectDue() {
  // Due answers join the buffer in queue order, even where a later one fell due first.
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->dueMicros <= host_.nowMicros) {
      received_.insert(received_.end(), it->bytes.begin(), it->bytes.end());
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
}

Bytes ScriptedPort::takeAll() {
  collectDue();
  Bytes all;
  all.swap(received_);
  return all;
}

std::size_t ScriptedPort::bufferedCount() {
  collectDue();
  return received_.size();
}

}  // namespace lumivox::testing
