#pragma once

#include "cli/cli_context.h"
#include "cli/command_report.h"

namespace lumivox {

// Opens the port the command line chose: --port N, --device PATH (as COM 1), or the port stored in
// "VA2000.ini" of the data directory, and makes it the place the run's report names. Returns its number; the
// port may have failed to open, which the exchange that follows then says with its remedy.
int openChosenPort(CliContext& context);

// Where COM `port` of the context leads: the device given with --device, or the port with its device.
SignPlace placeOf(const CliContext& context, int port);

}  // namespace lumivox
