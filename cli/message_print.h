#pragma once

#include "common/message.h"

namespace lumivox {

// A message of the logic on standard error, its text alone.
void printMessage(const Message& message);

}  // namespace lumivox
