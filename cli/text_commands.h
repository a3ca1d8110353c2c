#pragma once

#include "cli/cli_context.h"

namespace lumivox {

// send-texts FILE: reads the text memory file and sends its 51 texts to the display.
int commandSendTexts(CliContext& context);
// fetch-texts FILE: reads the display's memory and writes its texts to FILE as a text memory file.
int commandFetchTexts(CliContext& context);

}  // namespace lumivox
