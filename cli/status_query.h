#pragma once

#include <optional>

#include "cli/cli_context.h"
#include "link/wire.h"

namespace lumivox {

// The status of the sign on the open port, or nothing after the link's error box.
std::optional<StatusReply> queryStatus(CliContext& context);

}  // namespace lumivox
