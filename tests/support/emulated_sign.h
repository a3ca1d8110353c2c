#pragma once

#include "emulator/display_emulator.h"
#include "emulator/emulator_port.h"
#include "link/display_link.h"
#include "tests/support/virtual_host.h"

namespace lumivox::testing {

// A link on virtual time to an in-process emulated sign on COM 1: waits take no real time, and the sign's
// bytes arrive when the line would deliver them.
struct EmulatedSign {
  explicit EmulatedSign(DisplayEmulatorConfig config = {}) : sign(config) {
    host.nextInputMicros = [this] { return port.nextArrivalMicros(); };
    link.openDisplayPort(1, LineSettings{});
  }

  std::size_t errorBoxes() const { return host.transferErrors(); }

  VirtualHost host;
  DisplayEmulator sign;
  EmulatorPort port{sign, [this] { return host.nowMicros; }, 1};
  DisplayLink link{port, host};
};

}  // namespace lumivox::testing
