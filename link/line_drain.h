#pragma once

#include "common/host.h"
#include "link/quiet_line.h"
#include "link/serial_port.h"

namespace lumivox {

// Discards what arrives until the line has been quiet for line.quietMicros, or for at most line.drainLimitMicros
// (and the quiet time after it). Yields to the host meanwhile; the caller marks the link as waiting. A late
// wake-up of this program never counts as quiet (see SilenceMeter).
void drainUntilQuiet(SerialPort& port, Host& host, const QuietLine& line);

}  // namespace lumivox
