/*
 * Checks the German texts explaining why a port could not be opened. Each problem kind names the
 * device with its COM number and adds its own remedy or the system's error text. No problem gives
 * an empty text, and several refused ports join into one warning message.
 */
#include "link/port_problem.h"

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
  // The third field, the error text, appears in the Network and Other texts, and the fourth, a
  // group, in the Permission remedy.
  const std::string text = portProblemText({GetParam().kind, "/dev/ttyUSB0", "Input/output error", "uucp"}, 5);
  EXPECT_NE(text.find("/dev/ttyUSB0 (COM 5)"), std::string::npos) << text;
  EXPECT_NE(text.find(GetParam().expected), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PortProblem,
    ::testing::Values(Case{"NoDevice", OpenProblem::Kind::NoDevice, "Ist der Adapter eingesteckt?"},
                      Case{"Permission", OpenProblem::Kind::Permission,
                           "in die Gruppe uucp aufnehmen (sudo adduser $USER uucp) und neu anmelden"},
                      Case{"Busy", OpenProblem::Kind::Busy, "ist belegt"},
                      Case{"Network", OpenProblem::Kind::Network, "kam nicht zustande: Input/output error"},
                      Case{"Other", OpenProblem::Kind::Other, "lässt sich nicht öffnen: Input/output error"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A default-constructed problem yields an empty text.
TEST(PortProblemText, IsEmptyWhenNothingFailed) { EXPECT_EQ(portProblemText({}, 1), ""); }

TEST(RefusedPortsMessage, GivesEachPortItsOwnLineInSearchOrder) {
  const Message message = refusedPortsMessage({{1, {OpenProblem::Kind::Permission, "/dev/ttyS0", "", "dialout"}},
                                               {7, {OpenProblem::Kind::Busy, "/dev/ttyUSB2", "", ""}}});
  // The lines are joined by CRLF, in the order the ports were given.
  EXPECT_EQ(message.text, portProblemText({OpenProblem::Kind::Permission, "/dev/ttyS0", "", "dialout"}, 1) + "\r\n" +
                              portProblemText({OpenProblem::Kind::Busy, "/dev/ttyUSB2", "", ""}, 7));
  EXPECT_EQ(message.title, "Schnittstelle nicht geöffnet");
  EXPECT_EQ(message.icon, MessageIcon::Warning);
}

}  // namespace
}  // namespace lumivox
