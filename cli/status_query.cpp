#include "cli/status_query.h"

#include "link/display_search.h"

namespace lumivox {

namespace {

constexpr int StatusReplyBytes = 5;
constexpr int StatusWaitTicks = 40;

}  // namespace

std::optional<StatusReply> queryStatus(CliContext& context) {
  context.link.setTimer(true);
  context.link.queryDisplayStatus(StatusReplyBytes, StatusWaitTicks);
  context.link.setTimer(false);
  const Bytes& answer = context.link.rxBuffer();
  if (!context.port.isOpen() || !identifiesDisplay(answer, context.link.tickCount())) {
    context.link.showTransferError();
    return std::nullopt;
  }
  return StatusReply{answer[0], answer[1], answer[2]};
}

}  // namespace lumivox
