#pragma once

#include "app/start_sequence.h"
#include "link/display_link.h"
#include "platform/mapped_port.h"
#include "ui/window_host.h"

namespace lumivox {

// What the windows of the program share for the whole run.
struct ProgramContext {
  StartSequence& start;
  WindowHost& host;
  MappedPort& port;
  DisplayLink& link;

  ProgramSettings& settings() { return start.settings; }
};

}  // namespace lumivox
