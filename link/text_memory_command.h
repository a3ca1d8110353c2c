#pragma once

#include <optional>
#include <string>

#include "link/display_link.h"

namespace lumivox {

// The line "Zur Zeit aktiver Textspeicher = n".
std::string activeTextMemoryLine(int number);

// Asks the display which text memory it shows. nullopt after the link's error box when it did not answer,
// answered only the echo, or named no text memory 0..50; the window then closes.
std::optional<int> queryActiveTextMemory(DisplayLink& link);

struct Activation {
  enum class Outcome {
    Activated,  // the display reports `number` active; the success message was shown
    Failed,     // the link's error box was shown
    NoAnswer,   // the status query after the wait got nothing; no message
  };
  Outcome outcome;
  int active = -1;  // the number the display reported, when it answered
};

// Switches the display to text memory `number` (0..50), waits the five seconds and checks the status.
Activation activateTextMemory(DisplayLink& link, int number);

}  // namespace lumivox
