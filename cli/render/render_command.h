#pragma once

#include "cli/cli_options.h"

namespace lumivox {

// Exit code of `render` when the run itself fails (an empty slot, nothing to play, a question answered No);
// 0 and 2 (usage and file errors) as for every command.
inline constexpr int ExitRunFailed = 1;

// `lumivox-cli render FILE.tsp --slot N --out PATH ...`: plays a slot headless and writes its frames.
int commandRender(const CliOptions& options);

}  // namespace lumivox
