#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "common/host.h"
#include "link/display_link.h"

namespace lumivox {

// The display's clock setting: one decimal digit per byte, yymmddhhmmss and the weekday (1 = Monday).
using DateTimePayload = std::array<std::uint8_t, 13>;

DateTimePayload dateTimePayload(const WallTime& moment);
// The sum of the payload bytes modulo 256.
std::uint8_t dateTimeSum(const DateTimePayload& payload);

// Sets the display's clock to `moment`, or to the PC's clock when none is given: wake, "U" with payload and
// sum, the echo check after the five-second wait, then the success message or the link's error box.
bool sendDateTime(DisplayLink& link, std::optional<WallTime> moment = std::nullopt);

}  // namespace lumivox
