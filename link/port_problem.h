#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/message.h"

namespace lumivox {

// Why the last open of a port failed, so that a message can name the remedy.
struct OpenProblem {
  // Network: a serial server named by its address could not be reached or would not take the line; the detail
  // says why.
  enum class Kind { None, NoDevice, Permission, Busy, Network, Other };
  Kind kind = Kind::None;
  std::string device;
  std::string detail;  // the system's own words, for Other; the reason, for Network
  std::string group;   // the group that owns the device, for Permission

  friend bool operator==(const OpenProblem&, const OpenProblem&) = default;
};

// A port that the display search could not open although its device is there.
struct RefusedPort {
  int port = 0;
  OpenProblem problem;

  friend bool operator==(const RefusedPort&, const RefusedPort&) = default;
};

// Why COM `port` could not be opened and what helps, in the words of the troubleshooting section of the README.
// Without a port the device was given by its path, and neither a COM number nor the port map is involved.
std::string portProblemText(const OpenProblem& problem, std::optional<int> port);

// Shown before the search's "no display" message: each refused port with its remedy; deviceByPath leaves out the
// COM numbers of a device given by its path.
Message refusedPortsMessage(const std::vector<RefusedPort>& refused, bool deviceByPath = false);

}  // namespace lumivox
