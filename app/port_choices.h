#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/program_settings.h"

namespace lumivox {

// The option captions of the port settings window, index 0 being option 1.
std::vector<int> baudCaptions();
inline const std::vector<int> DataBitCaptions = {4, 5, 6, 7, 8};
inline const std::vector<int> StopBitCaptions = {1, 2};
inline const std::vector<std::string> ParityCaptions = {"ungerade", "gerade", "keine"};
inline constexpr int FirstColumnChoice = 8;
inline constexpr int LastColumnChoice = 150;

// What the operator chose in the port settings window; option numbers count from 1.
struct PortChoice {
  int port = 1;
  int baudOption = 6;
  int dataBitOption = 5;
  int stopBitOption = 2;
  int parityOption = 3;
  std::string columnText = "80";
};

// The options that show the current settings.
PortChoice currentPortChoice(const ProgramSettings& settings);
// Stores the chosen options in the settings, as every closing of the window does.
void storePortChoice(const PortChoice& choice, ProgramSettings& settings);
// The column count of typed list text, or nullopt when it is no number from 0 to 255.
std::optional<int> columnCountOf(const std::string& text);

}  // namespace lumivox
