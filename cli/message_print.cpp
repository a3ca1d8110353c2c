/*
 * Writes a message's text unchanged as one line on standard error.
 */
#include "cli/message_print.h"

#include <iostream>

namespace lumivox {

void printMessage(const Message& message) { std::cerr << message.text << std::endl; }

}  // namespace lumivox
