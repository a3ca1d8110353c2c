#pragma once

#include <optional>
#include <string>

namespace lumivox {

// The serial line parameters of a settings text such as "19200,N,8,2".
struct LineSettings {
  int baud = 19200;
  char parity = 'N';  // 'N' none, 'E' even, 'O' odd
  int dataBits = 8;
  int stopBits = 2;

  bool operator==(const LineSettings&) const = default;
};

// True when a line can have these parameters: a positive baud rate, parity 'N', 'E' or 'O', 4 to 8 data bits,
// 1 or 2 stop bits.
bool isValidLine(const LineSettings& settings);

// Parses "baud,parity,data,stop"; nullopt when any field is missing or not understood.
std::optional<LineSettings> parseSettingsText(const std::string& text);

std::string settingsText(const LineSettings& settings);

// Microseconds one character takes on the line: start bit, data bits, parity bit, stop bits.
double characterMicros(const LineSettings& settings);

}  // namespace lumivox
