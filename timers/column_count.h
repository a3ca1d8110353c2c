#pragma once

#include <cstdint>
#include <filesystem>

#include "link/display_link.h"
#include "timers/timer_transfer.h"

namespace lumivox {

// Tells the display its column count with the column-count block, which also switches the timer block off
// and clears every timer; once the display has it, the block goes into the image file too. Nothing local
// changes when the exchange fails (the link has then shown its error box).
TimerTransferResult sendColumnCount(DisplayLink& link, std::uint8_t columnCount,
                                    const std::filesystem::path& imageFile);

}  // namespace lumivox
