#include "link/port_address.h"

#include <gtest/gtest.h>

namespace lumivox {
namespace {

using Protocol = NetworkAddress::Protocol;

TEST(PortAddress, ReadsBothSchemesAndRefusesWhatIsNoAddress) {
  struct Case {
    const char* text;
    std::optional<NetworkAddress> address;
  };
  // Ports run from 1 to 65535. A host is required, with no path, user part or space. An IPv6 host
  // needs brackets, which the parse drops, and only lowercase schemes count.
  const Case cases[] = {
      {"rfc2217://shop-berlin.example:4001", NetworkAddress{Protocol::Rfc2217, "shop-berlin.example", 4001}},
      {"tcp://127.0.0.1:2001", NetworkAddress{Protocol::RawTcp, "127.0.0.1", 2001}},
      {"rfc2217://[::1]:4001", NetworkAddress{Protocol::Rfc2217, "::1", 4001}},
      {"tcp://sign_2:1", NetworkAddress{Protocol::RawTcp, "sign_2", 1}},
      {"tcp://host:65535", NetworkAddress{Protocol::RawTcp, "host", 65535}},
      {"tcp://host:65536", std::nullopt},
      {"tcp://host:0", std::nullopt},
      {"tcp://host:", std::nullopt},
      {"tcp://host", std::nullopt},
      {"tcp://:4001", std::nullopt},
      {"tcp://host:40x1", std::nullopt},
      {"tcp://host:-1", std::nullopt},
      {"rfc2217://host/path:4001", std::nullopt},
      {"rfc2217://user@host:4001", std::nullopt},
      {"rfc2217://::1:4001", std::nullopt},
      {"rfc2217://[]:4001", std::nullopt},
      {"rfc2217://my host:4001", std::nullopt},
      {"telnet://host:4001", std::nullopt},
      {"RFC2217://host:4001", std::nullopt},
      {"/dev/ttyUSB0", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseNetworkAddress(c.text), c.address);
  }
}

// A mistyped address must fail as an address, never be opened as a device file of that name.
TEST(PortAddress, ASchemeMarksANetworkNameEvenWhenTheRestIsWrong) {
  EXPECT_TRUE(namesNetworkServer("rfc2217://host:4001"));
  EXPECT_TRUE(namesNetworkServer("tcp://host"));
  EXPECT_TRUE(namesNetworkServer("rfc2217://"));
  EXPECT_FALSE(namesNetworkServer("/dev/ttyUSB0"));
  EXPECT_FALSE(namesNetworkServer("/tmp/tcp://x"));
  EXPECT_FALSE(namesNetworkServer("telnet://host:23"));
}

}  // namespace
}  // namespace lumivox
