#pragma once

#include "cli/cli_context.h"

namespace lumivox {

// Exit codes of lumivox-cli.
inline constexpr int ExitOk = 0;
inline constexpr int ExitNoDisplay = 1;
inline constexpr int ExitUsage = 2;

// The display search over COM 1..16 (or only --device), printing what it found.
int commandSearch(CliContext& context);
// The status query on the chosen port.
int commandStatus(CliContext& context);

}  // namespace lumivox
