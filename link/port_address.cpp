#include "link/port_address.h"

#include <array>
#include <charconv>
#include <string_view>
#include <utility>

namespace lumivox {

namespace {

// Neither scheme is a prefix of the other, so the first scheme that matches is the only one.
constexpr std::array<std::pair<std::string_view, NetworkAddress::Protocol>, 2> Schemes{{
    {"rfc2217://", NetworkAddress::Protocol::Rfc2217},
    {"tcp://", NetworkAddress::Protocol::RawTcp},
}};

// Letters, digits, dots and dashes name a host; colons only inside brackets. Anything else (a path, a user,
// blanks) is a typing error rather than a host.
bool isHostCharacter(char c, bool bracketed) {
  const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  return alnum || c == '.' || c == '-' || c == '_' || (bracketed && (c == ':' || c == '%'));
}

}  // namespace

bool namesNetworkServer(const std::string& device) {
  for (const auto& [scheme, protocol] : Schemes) {
    if (device.starts_with(scheme)) return true;
  }
  return false;
}

std::optional<NetworkAddress> parseNetworkAddress(const std::string& text) {
  for (const auto& [scheme, protocol] : Schemes) {
    if (!text.starts_with(scheme)) continue;
    const std::string_view rest = std::string_view(text).substr(scheme.size());
    // The last colon separates the port, so "[::1]:4000" splits into host "[::1]" and port "4000".
    const auto colon = rest.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string_view host = rest.substr(0, colon);
    const std::string_view portText = rest.substr(colon + 1);
    const bool bracketed = host.size() >= 2 && host.front() == '[' && host.back() == ']';
    if (bracketed) host = host.substr(1, host.size() - 2);
    if (host.empty()) return std::nullopt;
    for (char c : host) {
      if (!isHostCharacter(c, bracketed)) return std::nullopt;
    }
    unsigned port = 0;
    const char* end = portText.data() + portText.size();
    const auto [ptr, ec] = std::from_chars(portText.data(), end, port);
    // The port must be a whole number from 1 to 65535 that fills the rest: "0", "70000", "-1" and
    // "" all give nullopt.
    if (portText.empty() || ec != std::errc() || ptr != end || port < 1 || port > 65535) return std::nullopt;
    return NetworkAddress{protocol, std::string(host), static_cast<std::uint16_t>(port)};
  }
  return std::nullopt;
}

}  // namespace lumivox
