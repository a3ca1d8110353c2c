#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/host.h"
#include "common/message.h"
#include "timers/timer_table.h"
#include "timers/timer_transfer.h"

namespace lumivox {

// The caption of the progress panel while the display memory is read for the timers.
inline constexpr std::string_view timerFetchCaption = "Timerdaten holen";

// Asked when leaving the timer window could not store the table: the table would then be kept nowhere.
Message timersNotStoredQuestion();

// What the timer window shows after a transfer: nothing when it was done, nothing when the link failed (the
// link has shown its error box), the image file's message when only the file could not follow.
std::optional<Message> messageAfterTimerTransfer(TimerTransferResult result);

// Leaving the timer window: the table goes into the image file; nothing is sent, asked or validated. When
// the file cannot be written the operator is asked whether to leave anyway. True when the window may close.
bool leaveTimerWindow(Host& host, const std::filesystem::path& imageFile, const TimerTable& table,
                      std::uint8_t columnCount);

}  // namespace lumivox
