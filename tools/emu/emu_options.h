#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "emulator/display_emulator.h"
#include "emulator/fault.h"

namespace lumivox {

// What the lumivox-emu command line asks for.
struct EmuOptions {
  DisplayEmulatorConfig config;
  bool columnsGiven = false;  // --columns overrides the count kept in a loaded memory file
  std::optional<std::filesystem::path> memoryFile;
  std::optional<std::filesystem::path> linkPath;
  std::optional<int> comPort;
  std::optional<std::filesystem::path> dataDir;
  std::vector<Fault> faults;
  bool help = false;
  bool version = false;
};

struct EmuCommandLine {
  EmuOptions options;
  std::string error;  // why the command line is wrong; empty when it is right
};

EmuCommandLine parseEmuOptions(const std::vector<std::string>& arguments);

std::string emuUsage();

}  // namespace lumivox
