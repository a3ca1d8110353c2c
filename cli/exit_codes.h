#pragma once

#include "link/start_options.h"

namespace lumivox {

// Exit codes of lumivox-cli.
inline constexpr int ExitOk = 0;
// The sign did not answer or the transfer failed.
inline constexpr int ExitNoDisplay = 1;
// `render`: the run itself failed (an empty slot, nothing to play, a question answered No).
inline constexpr int ExitRunFailed = 1;
// ExitUsage (link/start_options.h): wrong usage, or a file that cannot be read or written.

}  // namespace lumivox
