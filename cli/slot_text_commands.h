#pragma once

#include "cli/cli_options.h"

namespace lumivox {

// show-texts FILE [--slot N]: the texts of a text memory file in the text notation, one slot a line.
int commandShowTexts(const CliOptions& options);
// set-text FILE --slot N TEXT|-: writes one slot of a text memory file, creating the file when it is missing.
int commandSetText(const CliOptions& options);

}  // namespace lumivox
