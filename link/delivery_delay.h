#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace lumivox {

// How late received bytes may reach the program after they arrived on the line. USB serial adapters collect
// bytes and hand them on in bursts (an FTDI adapter's latency timer is 16 ms by default); on-board ports and
// well-behaved adapters add next to nothing. Every wait for the sign's answer is lengthened by this much.
//
// The adapter's latency timer as its Linux driver reports it in sysfs, plus one USB frame for the host's poll.
// A pseudo-terminal has a program at its other end (an emulated sign), which a busy machine may leave
// unscheduled for a good part of a second: PseudoTerminalDelayMicros. nullopt when the driver does not tell
// (serial ports without such a timer, other systems).
std::optional<std::int64_t> driverDeliveryDelayMicros(const std::filesystem::path& device,
                                                      const std::filesystem::path& sysRoot = "/sys");

// Allowed when the driver does not tell: over six times the usual latency timer.
inline constexpr std::int64_t DefaultDeliveryDelayMicros = 100'000;

inline constexpr std::int64_t PseudoTerminalDelayMicros = 250'000;

// A serial server on the network: every answer also travels the connection's round trip, twice the one measured
// when the connection opened leaves room for the network's jitter. The server itself is a program, often on a
// small computer beside the sign, that a busy system may leave unscheduled as long as the one behind a
// pseudo-terminal, and its own serial adapter may hold bytes back as well.
std::int64_t networkDeliveryDelayMicros(std::int64_t roundTripMicros);

// The operator's setting first, else what the driver tells, else the default.
std::int64_t deliveryDelayMicros(std::optional<std::int64_t> operatorMicros, std::optional<std::int64_t> driverMicros);

}  // namespace lumivox
