#pragma once

#include <optional>

#include <termios.h>

#include "link/line_settings.h"

namespace lumivox {

// The line settings a terminal is set to (output speed, character size, parity, stop bits).
// An unusual speed is reported as 0 baud, which matches no sign.
LineSettings lineSettingsOf(const termios& attributes);

// Sets a terminal raw with the given line settings; false (terminal unchanged) when the baud rate or
// character size has no terminal equivalent.
bool applyLineSettings(termios& attributes, const LineSettings& settings);

}  // namespace lumivox
