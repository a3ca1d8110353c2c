#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lumivox {

// A serial line that a server on the network carries (a serial device server, ser2net): named in the port map
// or by --device as "rfc2217://HOST:PORT" or "tcp://HOST:PORT" instead of a device.
struct NetworkAddress {
  enum class Protocol {
    Rfc2217,  // Telnet with the COM-PORT option: the program sets the line
    RawTcp,   // the bytes only; the line is set at the server
  };
  Protocol protocol = Protocol::Rfc2217;
  std::string host;  // a name or an address; an IPv6 address without its brackets
  std::uint16_t port = 0;

  friend bool operator==(const NetworkAddress&, const NetworkAddress&) = default;
};

// True when the text begins with one of the network schemes, whether the rest is good or not: such a name is
// never taken for a device.
bool namesNetworkServer(const std::string& device);

// The address in "rfc2217://HOST:PORT" or "tcp://HOST:PORT" (an IPv6 host in brackets, PORT 1..65535);
// nullopt for anything else.
std::optional<NetworkAddress> parseNetworkAddress(const std::string& text);

}  // namespace lumivox
