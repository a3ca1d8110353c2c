#include "cli/status_query.h"

#include "link/display_search.h"

namespace lumivox {

std::optional<StatusReply> queryStatus(CliContext& context) {
  const std::optional<StatusReply> status = readStatusReply(context.link);
  if (!status) {
    context.link.fail(DisplayLink::missingOr(context.link.rxBuffer(), LinkFailure::WrongAnswer));
    return std::nullopt;
  }
  return status;
}

}  // namespace lumivox
