/*
 * Parses, checks and writes the "baud,parity,data,stop" settings text, and works out how long one
 * character takes on the line. parseSettingsText builds a LineSettings only when every field
 * parses and isValidLine accepts the result.
 */
#include "link/line_settings.h"

#include <charconv>
#include <sstream>
#include <vector>

namespace lumivox {

namespace {

std::optional<int> parseNumber(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The number must fill the whole field: "19200x" fails because ptr stops before end, and an
  // empty field fails too.
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<LineSettings> parseSettingsText(const std::string& text) {
  std::vector<std::string> fields;
  std::stringstream stream(text);
  std::string field;
  while (std::getline(stream, field, ',')) fields.push_back(field);
  // Exactly four fields with a one-character parity: "19200,N,8" has three and is refused, and so
  // is "19200,NO,8,2".
  if (fields.size() != 4 || fields[1].size() != 1) return std::nullopt;

  auto baud = parseNumber(fields[0]);
  auto dataBits = parseNumber(fields[2]);
  auto stopBits = parseNumber(fields[3]);
  if (!baud || !dataBits || !stopBits) return std::nullopt;
  const LineSettings settings{*baud, fields[1][0], *dataBits, *stopBits};
  if (!isValidLine(settings)) return std::nullopt;
  return settings;
}

bool isValidLine(const LineSettings& settings) {
  return settings.baud > 0 && settings.dataBits >= 4 && settings.dataBits <= 8 &&
         (settings.stopBits == 1 || settings.stopBits == 2) &&
         (settings.parity == 'N' || settings.parity == 'E' || settings.parity == 'O');
}

std::string settingsText(const LineSettings& settings) {
  return std::to_string(settings.baud) + "," + settings.parity + "," + std::to_string(settings.dataBits) + "," +
         std::to_string(settings.stopBits);
}

double characterMicros(const LineSettings& settings) {
  // For 19200,N,8,2 this gives 1 + 8 + 0 + 2 = 11 bits, and 11e6 / 19200 ≈ 572.9 µs per character;
  // it expects a positive baud, as isValidLine requires.
  const int bits = 1 + settings.dataBits + (settings.parity == 'N' ? 0 : 1) + settings.stopBits;
  return bits * 1e6 / settings.baud;
}

}  // namespace lumivox
