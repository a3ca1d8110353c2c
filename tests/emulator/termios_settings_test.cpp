/*
 * Checks that line settings parsed from text, applied to a termios and read back give the same
 * settings and a raw line. It also checks that settings it cannot express are refused.
 */
#include "emulator/termios_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace lumivox {
namespace {

// Settings texts, so the test list shows them as such.
class TermiosRoundTrip : public testing::TestWithParam<const char*> {};

TEST_P(TermiosRoundTrip, SettingsReadBackAsApplied) {
  const auto line = parseSettingsText(GetParam());
  ASSERT_TRUE(line.has_value());
  termios attributes{};
  ASSERT_TRUE(applyLineSettings(attributes, *line));
  EXPECT_EQ(lineSettingsOf(attributes), *line);
  // Raw mode matters: canonical input or echo would hold back or return the binary bytes of the
  // protocol.
  EXPECT_EQ(attributes.c_lflag & (ICANON | ECHO), 0u) << "raw: no line editing, no echo";
}

INSTANTIATE_TEST_SUITE_P(Cases, TermiosRoundTrip,
                         testing::Values("19200,N,8,2", "19200,E,8,2", "9600,O,7,1", "115200,N,5,1", "300,E,6,2"),
                         [](const auto& info) {
                           std::string name = info.param;
                           // Test names may hold only letters, digits and underscores, so the
                           // commas go.
                           name.erase(std::remove(name.begin(), name.end(), ','), name.end());
                           return name;
                         });

TEST(TermiosSettings, UnknownSpeedIsRefusedAndReadsAsZeroBaud) {
  termios attributes{};
  EXPECT_FALSE(applyLineSettings(attributes, LineSettings{12345, 'N', 8, 2}));
  EXPECT_FALSE(applyLineSettings(attributes, LineSettings{19200, 'N', 4, 2}));
  // B50 is a valid termios speed, yet lineSettingsOf reports baud 0 for it.
  cfsetospeed(&attributes, B50);
  EXPECT_EQ(lineSettingsOf(attributes).baud, 0);
}

}  // namespace
}  // namespace lumivox
