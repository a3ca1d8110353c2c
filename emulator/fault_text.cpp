/*
 * Turns a comma-separated fault description into a Fault. The first part is looked up in a fixed
 * name table to get the defaults from Fault::of. Later parts either set persistent or overwrite
 * one field with a KEY=VALUE number. Any error returns a German sentence in FaultText with no
 * fault, and faultNames lists the same table for those sentences.
 */
#include "emulator/fault_text.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <sstream>
#include <utility>
#include <vector>

namespace lumivox {

namespace {

// faultNames lists the names in this order.
constexpr std::array<std::pair<const char*, FaultKind>, 11> kindNames{{
    {"silence", FaultKind::Silence},
    {"wrong-wake", FaultKind::WrongWakeAnswer},
    {"corrupt-echo", FaultKind::CorruptHeaderEcho},
    {"missing-block-echo", FaultKind::MissingBlockEcho},
    {"short-read", FaultKind::ShortRead},
    {"wrong-xor", FaultKind::WrongXor},
    {"extra-bytes", FaultKind::ExtraBytes},
    {"flood", FaultKind::Flood},
    {"late", FaultKind::LateAnswer},
    {"vanish", FaultKind::LineVanishes},
    {"corrupt-store", FaultKind::CorruptStore},
}};

// Decimal, or hexadecimal after "0x" (display addresses read best so).
std::optional<std::int64_t> parseCount(const std::string& text) {
  // rfind at position 0 tests for the prefix only; "0x" alone leaves begin == end and is rejected.
  const bool hex = text.rfind("0x", 0) == 0;
  const char* begin = text.data() + (hex ? 2 : 0);
  const char* end = text.data() + text.size();
  std::int64_t value = 0;
  auto [ptr, ec] = std::from_chars(begin, end, value, hex ? 16 : 10);
  // ptr != end rejects trailing text such as "12ms", and value < 0 rejects a leading minus, which
  // from_chars accepts for signed types.
  if (begin == end || ec != std::errc() || ptr != end || value < 0) return std::nullopt;
  return value;
}

FaultText failure(std::string error) { return FaultText{std::nullopt, std::move(error)}; }

}  // namespace

std::string faultNames() {
  std::string names;
  for (const auto& [name, kind] : kindNames) names += (names.empty() ? "" : ", ") + std::string(name);
  return names;
}

FaultText parseFaultText(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  std::string part;
  while (std::getline(stream, part, ',')) parts.push_back(part);
  // Only an empty text gives no parts; "," gives one empty part, which then fails as an unknown
  // name.
  if (parts.empty()) return failure("leerer Fehlername");

  std::optional<Fault> fault;
  for (const auto& [name, kind] : kindNames) {
    if (parts[0] == name) fault = Fault::of(kind);
  }
  if (!fault) return failure("unbekannter Fehler \"" + parts[0] + "\" (bekannt: " + faultNames() + ")");

  // Parts apply in order, so a repeated key keeps its last value.
  for (std::size_t i = 1; i < parts.size(); ++i) {
    if (parts[i] == "persistent") {
      fault->persistent = true;
      continue;
    }
    const auto equals = parts[i].find('=');
    if (equals == std::string::npos) return failure("Fehlerangabe \"" + parts[i] + "\" ist nicht SCHLÜSSEL=WERT");
    const std::string key = parts[i].substr(0, equals);
    const auto number = parseCount(parts[i].substr(equals + 1));
    // The cap of 1'000'000'000 keeps the number within int for the cast below.
    if (!number || *number > 1'000'000'000) return failure("Fehlerangabe \"" + parts[i] + "\" braucht eine Anzahl");
    const int value = static_cast<int>(*number);
    if (key == "skip") {
      fault->skip = value;
    } else if (key == "index") {
      fault->index = value;
    } else if (key == "count") {
      fault->count = value;
    } else if (key == "value" && value <= 255) {
      fault->value = static_cast<std::uint8_t>(value);
    } else if (key == "delay-ms") {
      // This uses the 64-bit number, so delay-ms=300 gives 300000 microseconds without int
      // overflow.
      fault->delayMicros = *number * 1000;
    } else {
      return failure("Fehlerangabe \"" + parts[i] + "\" ist unbekannt");
    }
  }
  return FaultText{fault, {}};
}

}  // namespace lumivox
