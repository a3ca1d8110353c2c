#pragma once

#include "cli/cli_context.h"

namespace lumivox {

// The display search over COM 1..16 (or only --device), printing what it found.
int commandSearch(CliContext& context);
// The status query on the chosen port.
int commandStatus(CliContext& context);

}  // namespace lumivox
