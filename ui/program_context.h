#pragma once

#include "app/program_model.h"
#include "link/display_link.h"
#include "platform/mapped_port.h"
#include "ui/window_host.h"

namespace lumivox {

// What the windows of the program share for the whole run.
struct ProgramContext {
  ProgramModel& model;
  WindowHost& host;
  MappedPort& port;
  DisplayLink& link;
};

}  // namespace lumivox
