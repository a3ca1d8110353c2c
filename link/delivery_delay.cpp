/*
 * Works out how long to allow for received bytes to reach the program. The allowance comes from an
 * operator setting, a sysfs latency timer, a pseudo-terminal or network allowance, or a default.
 */
#include "link/delivery_delay.h"

#include <charconv>
#include <fstream>
#include <string>
#include <system_error>

namespace lumivox {

namespace {
constexpr std::int64_t UsbFrameMicros = 1'000;
// The largest value an adapter's latency timer can hold.
constexpr int MaxLatencyTimerMillis = 255;
}  // namespace

std::optional<std::int64_t> driverDeliveryDelayMicros(const std::filesystem::path& device,
                                                      const std::filesystem::path& sysRoot) {
  // The port map may name the device through a link such as /dev/serial/by-id/…; sysfs knows the real name.
  std::error_code error;
  const std::filesystem::path real = std::filesystem::canonical(device, error);
  // If the path cannot be resolved, the name as given is looked up instead.
  const std::filesystem::path resolved = error ? device : real;
  if (resolved.parent_path() == "/dev/pts") return PseudoTerminalDelayMicros;
  const std::string name = resolved.filename().string();
  if (name.empty()) return std::nullopt;
  std::ifstream file(sysRoot / "class" / "tty" / name / "device" / "latency_timer");
  std::string text;
  if (!file || !std::getline(file, text)) return std::nullopt;
  int millis = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, millis);
  // The whole first line must be an integer from 0 to 255; "16" gives 16 * 1000 + 1000 = 17,000
  // µs.
  if (ec != std::errc() || ptr != end || millis < 0 || millis > MaxLatencyTimerMillis) return std::nullopt;
  return millis * std::int64_t{1000} + UsbFrameMicros;
}

std::int64_t networkDeliveryDelayMicros(std::int64_t roundTripMicros) {
  // A measured round trip of 20,000 µs gives 250,000 + 40,000 = 290,000 µs.
  return PseudoTerminalDelayMicros + 2 * roundTripMicros;
}

std::int64_t deliveryDelayMicros(std::optional<std::int64_t> operatorMicros, std::optional<std::int64_t> driverMicros) {
  // The operator's value wins even when it is zero.
  if (operatorMicros) return *operatorMicros;
  return driverMicros.value_or(DefaultDeliveryDelayMicros);
}

}  // namespace lumivox
