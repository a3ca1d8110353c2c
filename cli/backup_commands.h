#pragma once

#include "cli/cli_context.h"

namespace lumivox {

// backup FILE: one full read of the sign's memory with its status, written to one file.
int commandBackup(CliContext& context);
// restore FILE [--verify] [--force] [--only texts,graphics,timers]: writes a backup's areas back to the sign.
int commandRestore(CliContext& context);
// show-backup FILE: what a backup holds; no port.
int commandShowBackup(const CliOptions& options);

}  // namespace lumivox
