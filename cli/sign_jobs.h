#pragma once

#include <set>
#include <string>
#include <vector>

#include "cli/cli_options.h"

namespace lumivox {

// One sign of a command run on several: which it is, how lines name it, and the command line of the
// lumivox-cli that works on it alone.
struct SignJob {
  SignChoice sign;
  // "COM 3" or the device, for the summary.
  std::string name;
  // "COM 3 (/dev/ttyUSB2)" when the port map names a device, otherwise the name.
  std::string label;
  std::vector<std::string> arguments;
};

struct SignJobsPlan {
  std::vector<SignJob> jobs;
  std::string refusal;  // set when the command line cannot run on several signs
};

// The text "{port}" stands for in a file name: COM3, or the device with its unsafe characters as "_".
std::string signFileForm(const SignChoice& sign);

// The jobs of a command line that names several signs (repeated --port or --device, or --all), each with the
// same options and command but one sign of its own, and --json --quiet. args is argv after the program name;
// signCommands are the commands that talk to a sign. Refused: a command that works without a sign or searches
// for it, --all without a port map, and a file every sign would write over (unless "{port}" is in its name).
SignJobsPlan planSignJobs(const CliOptions& options, const std::vector<std::string>& args,
                          const std::set<std::string>& signCommands);

}  // namespace lumivox
