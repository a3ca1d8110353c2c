/*
 * Sets up and formats the process-wide serial settings: the start values, the blank-padded
 * fixed-width fields and their trimmed form, and the port's settings text, which lineSettingsOf
 * parses back into line settings.
 */
#include "app/program_settings.h"

namespace lumivox {

void initDefaults(ProgramSettings& settings) {
  settings.port = PortMap::firstPort;
  settings.baudText = fixedText("19200", 5);
  settings.dataBitsText = fixedText("8", 1);
  settings.stopBitsText = fixedText("2", 1);
  settings.parityCode = fixedText("3", 1);
  settings.columnCount = 80;
}

// Cut first, then padded: fixedText("3", 2) gives "3 " and fixedText("19200", 3) gives "192".
std::string fixedText(const std::string& text, std::size_t width) {
  std::string fixed = text.substr(0, width);
  fixed.resize(width, ' ');
  return fixed;
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  // "  8 " gives "8"; a text of only blanks, or an empty one, gives an empty string.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

char parityLetter(const std::string& parityCode) {
  const std::string code = trimmed(parityCode);
  if (code == "1") return 'O';
  if (code == "2") return 'E';
  // Any other code, "3" or a blank or unknown one, reads as no parity.
  return 'N';
}

std::string settingsText(const ProgramSettings& settings) {
  return trimmed(settings.baudText) + "," + parityLetter(settings.parityCode) + "," + trimmed(settings.dataBitsText) +
         "," + trimmed(settings.stopBitsText);
}

LineSettings lineSettingsOf(const ProgramSettings& settings) {
  // With the start values the text is "19200,N,8,2".
  return parseSettingsText(settingsText(settings)).value_or(LineSettings{});
}

std::string portText(int port) { return fixedText(std::to_string(port), 2); }

}  // namespace lumivox
