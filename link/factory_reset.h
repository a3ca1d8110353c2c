#pragma once

#include "link/display_link.h"

namespace lumivox {

enum class ResetOutcome {
  Declined,  // one of the two questions was answered No; nothing was sent
  Sent,      // "R" went out and the five seconds were waited
  Failed,    // the display did not wake; the link's error box was shown
};

// The factory reset: two questions, wake, "R", the five-second wait. No answer is read and no message follows.
ResetOutcome factoryReset(DisplayLink& link);

}  // namespace lumivox
