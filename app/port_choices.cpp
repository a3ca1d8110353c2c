/*
 * Converts between the stored port settings text and the window's option numbers. Options count
 * from 1 and index the caption lists; the list is 300, 600, 1200, 2400, 9600, 19200, 28800, 38400,
 * 56000, 128000, 256000, so option 6 is 19200.
 */
#include "app/port_choices.h"

#include <algorithm>
#include <charconv>

namespace lumivox {

namespace {

constexpr int BaudOptionCount = 11;

int optionOf(const std::vector<int>& captions, int value, int fallback) {
  const auto it = std::find(captions.begin(), captions.end(), value);
  // An unlisted value keeps the fallback option.
  return it == captions.end() ? fallback : static_cast<int>(it - captions.begin()) + 1;
}

int numberIn(const std::string& text, int fallback) {
  const std::string t = trimmed(text);
  int value = fallback;
  auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  // Text that is not a whole number once trimmed, including empty text, gives the fallback.
  return (ec == std::errc() && ptr == t.data() + t.size()) ? value : fallback;
}

}  // namespace

std::vector<int> baudCaptions() {
  // Doubling from 300, with the rates a PC port offers in place of the doublings it does not.
  const std::pair<int, int> replacements[] = {{4800, 9600}, {38400, 28800}, {57600, 38400}, {76800, 56000},
                                              {112000, 128000}};
  std::vector<int> captions = {300};
  while (static_cast<int>(captions.size()) < BaudOptionCount) {
    int value = captions.back() * 2;
    for (const auto& [from, to] : replacements) {
      // Checked in order against each doubling: 38400 becomes 28800, whose double 57600 then
      // becomes 38400.
      if (value == from) value = to;
    }
    captions.push_back(value);
  }
  return captions;
}

PortChoice currentPortChoice(const ProgramSettings& settings) {
  PortChoice choice;
  choice.port = std::clamp(settings.port, PortMap::firstPort, PortMap::lastPort);
  choice.baudOption = optionOf(baudCaptions(), numberIn(settings.baudText, 19200), choice.baudOption);
  choice.dataBitOption = optionOf(DataBitCaptions, numberIn(settings.dataBitsText, 8), choice.dataBitOption);
  // Stop bits and parity are stored as their own option numbers, clamped into the lists.
  choice.stopBitOption = std::clamp(numberIn(settings.stopBitsText, 2), 1, 2);
  choice.parityOption = std::clamp(numberIn(settings.parityCode, 3), 1, 3);
  choice.columnText = std::to_string(settings.columnCount);
  return choice;
}

void storePortChoice(const PortChoice& choice, ProgramSettings& settings) {
  const auto bauds = baudCaptions();
  settings.port = choice.port;
  // Kept whole: cut to five characters, 128000 and 256000 would become other rates.
  settings.baudText = std::to_string(bauds.at(static_cast<std::size_t>(choice.baudOption - 1)));
  // at() throws std::out_of_range for an option outside its list.
  settings.dataBitsText = std::to_string(DataBitCaptions.at(static_cast<std::size_t>(choice.dataBitOption - 1)));
  settings.stopBitsText = std::to_string(StopBitCaptions.at(static_cast<std::size_t>(choice.stopBitOption - 1)));
  settings.parityCode = std::to_string(choice.parityOption);
}

std::optional<int> columnCountOf(const std::string& text) {
  const std::string t = trimmed(text);
  int value = 0;
  auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  // Stricter than numberIn: empty, partial or out-of-range text is refused, not replaced.
  if (t.empty() || ec != std::errc() || ptr != t.data() + t.size() || value < 0 || value > 255) return std::nullopt;
  return value;
}

}  // namespace lumivox
