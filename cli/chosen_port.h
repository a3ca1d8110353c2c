#pragma once

#include "cli/cli_context.h"

namespace lumivox {

// Opens the port the command line chose: --port N, --device PATH (as COM 1), or the port stored in
// "VA2000.ini" of the data directory. Returns its number; the port may have failed to open, which is then
// said on standard error with its remedy.
int openChosenPort(CliContext& context);

}  // namespace lumivox
