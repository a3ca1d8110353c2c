#pragma once

#include "timers/timer_transfer.h"

namespace lumivox {

// The exit code of a command that sent or fetched the parameter block: 0 done, 1 the exchange failed (the
// link has said why), 2 "anzeige.dat" could not be written (said here).
int exitOfParameterBlockSend(TimerTransferResult result);

}  // namespace lumivox
