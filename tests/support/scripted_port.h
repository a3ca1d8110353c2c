#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "link/serial_port.h"
#include "tests/support/virtual_host.h"

namespace lumivox::testing {

// A serial port whose far end is a test script: each write is recorded and handed to the responder, which
// queues answers that become readable after a delay on the host's virtual clock.
class ScriptedPort : public SerialPort {
 public:
  using Responder = std::function<void(const Bytes& written, ScriptedPort& port)>;

  explicit ScriptedPort(VirtualHost& host, std::set<int> existingPorts = {1});

  bool open(int portNumber, const LineSettings& line) override;
  void close() override { openPort.reset(); }
  bool isOpen() const override { return openPort.has_value(); }
  bool write(const Bytes& bytes) override;
  Bytes takeAll() override;
  std::size_t bufferedCount() override;
  std::optional<std::int64_t> driverDeliveryDelayMicros() const override { return deliveryDelayMicros; }
  OpenProblem lastOpenProblem() const override { return lastProblem_; }

  // Makes bytes readable delayMicros from now.
  void answer(const Bytes& bytes, std::int64_t delayMicros = 1000);
  std::optional<std::int64_t> nextDueMicros() const;

  Responder responder;
  // What the driver tells of its delivery delay; none, so waits keep exactly their ticks.
  std::optional<std::int64_t> deliveryDelayMicros = 0;
  std::set<int> existingPorts;
  // Why a port outside existingPorts does not open; ports not listed here have no device.
  std::map<int, OpenProblem> refusals;
  std::optional<int> openPort;
  std::string openSettings;
  std::vector<int> openedPorts;
  std::vector<Bytes> writes;

 private:
  struct Pending {
    std::int64_t dueMicros;
    Bytes bytes;
  };
  void collectDue();

  VirtualHost& host_;
  OpenProblem lastProblem_;
  std::deque<Pending> pending_;
  Bytes received_;
};

}  // namespace lumivox::testing
