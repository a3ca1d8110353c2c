/*
 * Builds the text a run plays by following coupling codes from slot to slot. Each coupled text is
 * cut at its coupling and followed by a clear and a tempo code. A visited flag per slot ends a
 * loop of couplings, and the chain ends with the whole text of the first slot that has no
 * coupling.
 */
#include "sim/chain_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

namespace lumivox {

namespace {

constexpr std::uint8_t couplingCode = 29;
constexpr std::uint8_t tempoCode = 24;
constexpr std::uint8_t clearDisplayCode = 9;

// The numeric value of the (up to) two digits from `at` on; it stops at the first non-digit.
int twoDigitValue(const Bytes& text, std::size_t at) {
  int value = 0;
  // Reads at most two bytes and stops at the end of the text, so a coupling followed by '7' and a
  // letter gives slot 7, and a coupling that is the last byte gives slot 0.
  for (std::size_t i = at; i < text.size() && i < at + 2; ++i) {
    if (text[i] < '0' || text[i] > '9') break;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

Bytes buildChainText(const Slots& slots, int currentSlot) {
  static const Bytes noText;
  std::array<bool, 256> visited{};
  std::uint8_t tempoDigit = '5';
  Bytes chain;
  int slot = currentSlot;
  while (slot >= 0 && slot < static_cast<int>(visited.size()) && !visited[static_cast<std::size_t>(slot)]) {
    const Bytes& text = isSlotNumber(slot) ? slots[static_cast<std::size_t>(slot)] : noText;
    const auto coupling = std::find(text.begin(), text.end(), couplingCode);
    if (coupling == text.end()) {
      chain.insert(chain.end(), text.begin(), text.end());
      break;
    }
    const auto lastTempo = std::find(text.rbegin(), text.rend(), tempoCode);
    // The digit is the byte after the last tempo code in the text; a tempo code that is the text's
    // final byte has no digit and keeps the earlier one.
    if (lastTempo != text.rend() && lastTempo != text.rbegin()) tempoDigit = *std::prev(lastTempo);
    chain.insert(chain.end(), text.begin(), coupling);
    chain.insert(chain.end(), {clearDisplayCode, tempoCode, tempoDigit});
    visited[static_cast<std::size_t>(slot)] = true;
    slot = twoDigitValue(text, static_cast<std::size_t>(coupling - text.begin()) + 1);
  }
  return chain;
}

}  // namespace lumivox
