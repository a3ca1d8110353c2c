#pragma once

#include <optional>
#include <string_view>

namespace lumivox {

// Why an exchange with the display failed. The windows show the one error box for all of them; scripts and
// support requests need to tell them apart.
// The last one is WrongAnswer; link_failure.cpp holds one row for each.
enum class LinkFailure {
  Busy,               // another exchange was still waiting; nothing was sent
  PortNotOpen,        // the port was not open when the exchange began
  LineGone,           // the port closed during the exchange (adapter unplugged, device gone)
  NoAnswer,           // the display stayed silent within the limit
  WrongWakeAnswer,    // the wake byte was answered with something other than "O"
  WrongEcho,          // a transfer header or the date and time came back changed
  WrongBlockGoAhead,  // a block go-ahead came back as something other than "B"
  ShortRead,          // a memory read ended in silence before it was complete
  WrongCheckByte,     // a memory read's XOR byte does not match its bytes
  WrongAnswer,        // a status answer that names no text memory, or another one than was activated
};

// A stable name for scripts, e.g. "no-answer".
std::string_view linkFailureName(LinkFailure failure);
// What the command line adds to the error box's text, e.g. "die Anzeige antwortet nicht".
std::string_view linkFailureCause(LinkFailure failure);

// The outcome of an exchange: nothing, or the reason it failed.
struct LinkOutcome {
  std::optional<LinkFailure> failure;

  explicit operator bool() const { return !failure.has_value(); }
};

}  // namespace lumivox
