// The interpreter playing slots of any content with their codes and couplings, one pass on a small display on
// virtual time; questions are answered from the input, and a stop may come at any yield.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_input.h"
#include "sim/pacing.h"
#include "sim/simulation.h"
#include "tests/support/virtual_host.h"

using namespace lumivox;

namespace {

// Text bytes of all slots together; enough for every code with its parameters and a few effects in a row.
constexpr std::size_t textBudget = 64;
// Yields of one run at most; a run that gets there is stopped, so no input plays for long.
constexpr int yieldBudget = 20000;

// Glyphs of every width 0 to 8 with rows that differ, for all 256 codes or 45 graphic records.
GlyphFile patternedGlyphs(GlyphLayout layout, int records) {
  Bytes bytes(static_cast<std::size_t>(layout.firstOffset + layout.stride * records), 0);
  for (int n = 0; n < records; ++n) {
    const auto start = static_cast<std::size_t>(layout.firstOffset + layout.stride * n);
    bytes[start] = static_cast<std::uint8_t>(n * 7 % 9);
    for (std::size_t row = 0; row < 7; ++row) bytes[start + 1 + row] = static_cast<std::uint8_t>(n * 37 + row * 91);
  }
  return GlyphFile(bytes, layout);
}

class AnsweringHost : public testing::VirtualHost {
 public:
  explicit AnsweringHost(fuzz::FuzzInput& input) : input_(input) {}
  bool askYesNo(const std::string& text, const std::string& title, MessageIcon icon) override {
    messages.push_back({text, title, icon, true});
    return input_.flag();
  }

 private:
  fuzz::FuzzInput& input_;
};

// A few slots: for each its number, its length and its bytes; what the input holds after them answers questions.
Slots slotsOf(fuzz::FuzzInput& input) {
  Slots slots;
  std::size_t budget = textBudget;
  for (int filled = input.byte() % 8; filled > 0; --filled) {
    const auto number = static_cast<std::size_t>(input.byte() % slotCount);
    Bytes text = input.take(std::min<std::size_t>(input.byte(), budget));
    budget -= text.size();
    slots[number] = std::move(text);
  }
  return slots;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput input(data, size);
  const int columns = input.inRange(8, 24);
  const int sizeIndex = input.inRange(0, 2);
  const int currentSlot = input.inRange(0, slotCount);
  const int stopAfterYields = input.flag() ? input.word() % yieldBudget : yieldBudget;
  const int textSlider = textSliderMaximum - input.byte() % 4;
  const int effectSlider = effectSliderMaximum - input.byte() % 64;
  const Slots slots = slotsOf(input);

  AnsweringHost host(input);
  Pacer pacer(host, 0);
  SimCanvas canvas(columns);
  canvas.fontFile = patternedGlyphs(characterSetLayout, 256);
  canvas.graphicFile = patternedGlyphs(graphicSetLayout, 32);
  canvas.referenceGraphicFile = patternedGlyphs(graphicSetLayout, 45);
  canvas.selectSize(sizeIndex);
  Simulation simulation(canvas, host, pacer);
  simulation.setTextSlider(textSlider);
  simulation.setEffectSlider(effectSlider);
  host.onYield = [&] {
    if (host.yields == stopAfterYields) simulation.stop();
  };

  const RunEnd end = simulation.run(slots, currentSlot, RunOptions{1});
  fuzz::require(!simulation.running() && simulation.passesPlayed() <= 1);
  fuzz::require((end == RunEnd::PassesDone) == (simulation.passesPlayed() == 1));
  fuzz::require(end != RunEnd::EmptyText || currentSlot >= slotCount || slots[static_cast<std::size_t>(currentSlot)].empty());
  fuzz::require(canvas.pic2.width() == columns * canvas.ledPitch());
  return 0;
}
