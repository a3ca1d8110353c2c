#include "emulator/termios_settings.h"

#include <gtest/gtest.h>

#include <string>

namespace lumivox {
namespace {

class TermiosRoundTrip : public testing::TestWithParam<LineSettings> {};

TEST_P(TermiosRoundTrip, SettingsReadBackAsApplied) {
  termios attributes{};
  ASSERT_TRUE(applyLineSettings(attributes, GetParam()));
  EXPECT_EQ(lineSettingsOf(attributes), GetParam());
  EXPECT_EQ(attributes.c_lflag & (ICANON | ECHO), 0u) << "raw: no line editing, no echo";
}

INSTANTIATE_TEST_SUITE_P(Cases, TermiosRoundTrip,
                         testing::Values(LineSettings{19200, 'N', 8, 2}, LineSettings{19200, 'E', 8, 2},
                                         LineSettings{9600, 'O', 7, 1}, LineSettings{115200, 'N', 5, 1},
                                         LineSettings{300, 'E', 6, 2}),
                         [](const auto& info) {
                           const LineSettings& s = info.param;
                           return std::to_string(s.baud) + s.parity + std::to_string(s.dataBits) +
                                  std::to_string(s.stopBits);
                         });

TEST(TermiosSettings, UnknownSpeedIsRefusedAndReadsAsZeroBaud) {
  termios attributes{};
  EXPECT_FALSE(applyLineSettings(attributes, LineSettings{12345, 'N', 8, 2}));
  EXPECT_FALSE(applyLineSettings(attributes, LineSettings{19200, 'N', 4, 2}));
  cfsetospeed(&attributes, B50);
  EXPECT_EQ(lineSettingsOf(attributes).baud, 0);
}

}  // namespace
}  // namespace lumivox
