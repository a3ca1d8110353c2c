#pragma once

#include <string>

#include "cli/cli_options.h"
#include "link/link_failure.h"

namespace lumivox {

// Says why an exchange failed: the message and its cause on standard error and, with --json, an object
// naming the failure on standard output, e.g. {"error": "no-answer", "message": "..."}.
void reportLinkFailure(const CliOptions& options, LinkFailure failure, const std::string& message);

// The link's error box as the command line prints it, with the cause.
void reportTransferError(const CliOptions& options, LinkFailure failure);

}  // namespace lumivox
