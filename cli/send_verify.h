#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "cli/cli_context.h"
#include "link/write_check.h"

namespace lumivox {

// The option of send-texts, send-graphics and send-timers that reads back what they sent.
inline constexpr const char* VerifyFlag = "--verify";

// After a send: reads the display memory back and compares the blocks written with it. countdownFirst waits
// the five seconds the display may still be storing, for a send without a countdown of its own. ExitOk with a
// confirmation when the display holds every byte; ExitNoDisplay when it holds another or cannot be read, with
// a line on standard error that says which.
int verifyWrites(CliContext& context, const std::vector<WrittenBlock>& written, bool countdownFirst);

std::string verifiedText(std::size_t bytes);
std::string differenceText(const MemoryDifference& difference);

}  // namespace lumivox
