#pragma once

#include "cli/cli_context.h"

namespace lumivox {

// send-graphics FILE: sends a graphic set file ("*.dgr", "*.dgs") to the display.
int commandSendGraphics(CliContext& context);
// fetch-graphics FILE: writes the display's graphic set to FILE, laid over the reference set.
int commandFetchGraphics(CliContext& context);
// send-timers FILE: sends a timer table file with the column count the display reports.
int commandSendTimers(CliContext& context);
// fetch-timers FILE: reads the display's timer block and writes it to FILE as a timer table file.
int commandFetchTimers(CliContext& context);

}  // namespace lumivox
