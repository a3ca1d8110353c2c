/*
 * Checks portProblemText. For each kind of open problem the text names the device, its COM number
 * and a remedy. An empty problem gives an empty text.
 */
#include "cli/port_problem.h"

#include <gtest/gtest.h>

namespace lumivox {
namespace {

struct Case {
  const char* name;
  OpenProblem::Kind kind;
  const char* expected;
};

class PortProblem : public ::testing::TestWithParam<Case> {};

TEST_P(PortProblem, NamesTheDeviceThePortAndTheRemedy) {
  // /dev/null belongs to the group root everywhere, so the permission remedy names that group.
  const std::string text = portProblemText({GetParam().kind, "/dev/null", "Input/output error"}, 5);
  EXPECT_NE(text.find("/dev/null (COM 5)"), std::string::npos) << text;
  EXPECT_NE(text.find(GetParam().expected), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PortProblem,
    ::testing::Values(Case{"NoDevice", OpenProblem::Kind::NoDevice, "Ist der Adapter eingesteckt?"},
                      Case{"Permission", OpenProblem::Kind::Permission, "sudo adduser $USER root) und neu anmelden"},
                      Case{"Busy", OpenProblem::Kind::Busy, "ist belegt"},
                      Case{"Other", OpenProblem::Kind::Other, "lässt sich nicht öffnen: Input/output error"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A default problem means nothing failed, so the text is empty.
TEST(PortProblemText, IsEmptyWhenNothingFailed) { EXPECT_EQ(portProblemText({}, 1), ""); }

}  // namespace
}  // namespace lumivox
