#pragma once

#include "cli/cli_options.h"

namespace lumivox {

// `lumivox-cli render FILE.tsp --slot N --out PATH ...`: plays a slot headless and writes its frames.
int commandRender(const CliOptions& options);

}  // namespace lumivox
