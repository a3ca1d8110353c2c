/*
 * Reads the sign's status reply; without one it fails a new exchange with what was received, so
 * the link reports it.
 */
#include "cli/status_query.h"

#include "link/display_search.h"

namespace lumivox {

std::optional<StatusReply> queryStatus(CliContext& context) {
  const std::optional<StatusReply> status = readStatusReply(context.link);
  if (!status) {
    LinkExchange line = context.link.exchange();
    line.fail(missingOr(line.rxBuffer(), LinkFailure::WrongAnswer));
    return std::nullopt;
  }
  return status;
}

}  // namespace lumivox
