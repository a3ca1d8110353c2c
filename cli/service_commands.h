#pragma once

#include <optional>
#include <string>

#include "cli/cli_context.h"
#include "common/host.h"

namespace lumivox {

// "YYYY-MM-DD HH:MM:SS" as a moment with its weekday, or nothing when it is no valid date and time.
std::optional<WallTime> parseMoment(const std::string& text);

// set-time [--at "YYYY-MM-DD HH:MM:SS"]: sets the display's clock from the PC clock or the given moment.
int commandSetTime(CliContext& context);
// activate N: makes text memory N (0..50) the active one.
int commandActivate(CliContext& context);
// set-columns N --code WORD: tells the display its column count (which clears its timers).
int commandSetColumns(CliContext& context);
// reset --yes: returns the display to its delivery state.
int commandReset(CliContext& context);

}  // namespace lumivox
