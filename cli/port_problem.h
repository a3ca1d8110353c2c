#pragma once

#include <string>

#include "platform/qt_serial_port.h"

namespace lumivox {

// Why COM `port` could not be opened and what helps, in the words of the troubleshooting section of the README.
std::string portProblemText(const OpenProblem& problem, int port);

}  // namespace lumivox
