#include "cli/status_query.h"

#include "link/display_search.h"

namespace lumivox {

std::optional<StatusReply> queryStatus(CliContext& context) {
  const std::optional<StatusReply> status = readStatusReply(context.link);
  if (!context.port.isOpen() || !status) {
    context.link.showTransferError();
    return std::nullopt;
  }
  return status;
}

}  // namespace lumivox
