#include "platform/device_group.h"

#include <gtest/gtest.h>

namespace lumivox {
namespace {

TEST(GroupOwning, NamesTheDevicesGroup) {
  // /dev/null belongs to the group root everywhere.
  EXPECT_EQ(groupOwning("/dev/null"), "root");
}

TEST(GroupOwning, FallsBackToDialoutForADeviceThatIsNotThere) {
  EXPECT_EQ(groupOwning("/nonexistent/lumivox-test-device"), "dialout");
}

}  // namespace
}  // namespace lumivox
