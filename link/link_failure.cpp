#include "link/link_failure.h"

namespace lumivox {

std::string_view linkFailureName(LinkFailure failure) {
  switch (failure) {
    case LinkFailure::Busy:
      return "busy";
    case LinkFailure::PortNotOpen:
      return "port-not-open";
    case LinkFailure::LineGone:
      return "line-gone";
    case LinkFailure::NoAnswer:
      return "no-answer";
    case LinkFailure::WrongWakeAnswer:
      return "wrong-wake-answer";
    case LinkFailure::WrongEcho:
      return "wrong-echo";
    case LinkFailure::WrongBlockGoAhead:
      return "wrong-block-go-ahead";
    case LinkFailure::ShortRead:
      return "short-read";
    case LinkFailure::WrongCheckByte:
      return "wrong-check-byte";
    case LinkFailure::WrongAnswer:
      return "wrong-answer";
  }
  return "unknown";
}

}  // namespace lumivox
