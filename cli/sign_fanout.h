#pragma once

#include <set>
#include <string>
#include <vector>

#include "cli/cli_options.h"

namespace lumivox {

// Runs the command on every sign the command line names, each in a lumivox-cli of its own on its own port, at most
// --jobs at once, and waits for them without using the processor. Prints one line per sign as it finishes and a
// summary (with --quiet only the failed signs, on standard error), or with --json one array of their objects.
// SIGINT and SIGTERM end the running ones; the signs that did not finish are named. Returns the exit status.
int runOnSeveralSigns(const CliOptions& options, const std::vector<std::string>& args,
                      const std::set<std::string>& signCommands);

}  // namespace lumivox
