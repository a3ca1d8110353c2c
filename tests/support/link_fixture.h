#pragma once

#include "link/display_link.h"
#include "tests/support/scripted_port.h"
#include "tests/support/virtual_host.h"

namespace lumivox::testing {

// A well-behaved display for writes: "O" to the wake byte, echoes of header and go-ahead letters.
inline void echoingDisplay(const Bytes& written, ScriptedPort& port) {
  if (written == Bytes{WakeByte}) port.answer({'O'});
  else if (written.size() == 14) port.answer(written);
  else if (written == Bytes{BlockGoAhead}) port.answer({BlockGoAhead});
}

// A link on virtual time whose far end is scripted by the test.
struct LinkFixture {
  VirtualHost host;
  ScriptedPort port{host};
  DisplayLink link{port, host};

  LinkFixture() { port.open(1, LineSettings{}); }

  int wakeBytesSent() const {
    int count = 0;
    for (const auto& w : port.writes) count += (w == Bytes{WakeByte});
    return count;
  }
  std::size_t errorBoxes() const { return host.transferErrors(); }
};

}  // namespace lumivox::testing
