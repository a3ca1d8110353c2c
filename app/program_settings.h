#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "link/line_settings.h"
#include "link/port_map.h"

namespace lumivox {

// Process-wide values, one instance for the whole run. Text fields keep their fixed width, blank-padded.
struct ProgramSettings {
  int port = PortMap::firstPort;
  std::string baudText = "19200";
  std::string dataBitsText = "8";
  std::string stopBitsText = "2";
  std::string parityCode = "3";  // "1" odd, "2" even, "3" none
  std::uint8_t columnCount = 80;
  std::uint8_t firmwareVersion = 0;
  bool displayMissing = true;
  bool serviceUnlocked = false;
  std::array<std::uint8_t, 257> portAvailable{};
  std::int16_t simColumns = 80;
  std::string appPath;
};

// The serial parameters and column count every start begins with.
void initDefaults(ProgramSettings& settings);

// Left-aligned and blank-padded (or cut) to width, as the fixed text fields hold it.
std::string fixedText(const std::string& text, std::size_t width);
// A fixed text without its padding blanks.
std::string trimmed(const std::string& text);

// "O", "E" or "N" for parityCode "1", "2", "3".
char parityLetter(const std::string& parityCode);
// The settings text of the port: baud, parity letter, data bits and stop bits, e.g. "19200,N,8,2".
std::string settingsText(const ProgramSettings& settings);
// The line the settings describe; the defaults where a field cannot be read (the port window offers only fixed
// captions, so that happens only to a hand-made configuration).
LineSettings lineSettingsOf(const ProgramSettings& settings);
// The port number as the fixed text field shows and stores it: "3 ", "12".
std::string portText(int port);

}  // namespace lumivox
