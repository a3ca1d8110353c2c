#pragma once

#include <functional>
#include <span>

#include "common/host.h"
#include "sim/effect_context.h"
#include "sim/effect_table.h"
#include "sim/pacing.h"
#include "sim/run_state.h"
#include "sim/sim_canvas.h"
#include "textmem/text_memory.h"

namespace lumivox {

// The two speed sliders: the wait is maximum - position, so the right end is the fastest.
inline constexpr int textSliderMaximum = 20000;     // `Slider1` "Laufschrift-Geschwindigkeit"
inline constexpr int effectSliderMaximum = 250000;  // `Slider2` "Effekt-Geschwindigkeit"

struct RunOptions {
  int maxPasses = 0;  // passes to play before the run ends by itself; 0 plays until stopped
};

// What the window does when a run starts and ends; the logic says when.
struct RunEvents {
  std::function<void()> started;       // disable what could interfere, show "&Stop" instead of the start button
  std::function<void()> editorLocked;  // the played text holds control codes: the editor stays locked
  std::function<void()> ended;         // enable everything again, show the start button
};

enum class RunEnd {
  EmptyText,      // the current slot is empty: the display was cleared, no run started
  Stopped,        // "&Stop", or a question answered No
  NothingToPlay,  // the chain text came out empty (message shown)
  NothingPlayed,  // a pass played no segment and waited for nothing (message shown)
  PassesDone,     // RunOptions::maxPasses were played
};

// The simulation interpreter: plays the current slot with its coupled slots on the canvas, segment by
// segment with the effect the last effect code chose, pass after pass until stopped.
class Simulation {
 public:
  Simulation(SimCanvas& canvas, Host& host, Pacer& pacer, std::span<const EffectEntry> effects = effectTable());

  RunState state;

  // Slider moves: `textDelay` or `effectDelay` := maximum - position, at once, also during a run.
  void setTextSlider(int position);
  void setEffectSlider(int position);

  // "Start Simulation". The current slot must already hold the editor's text; returns when the run ends.
  RunEnd run(const Slots& slots, int currentSlot, const RunOptions& options = {}, const RunEvents& events = {});
  // "&Stop": the run ends at its next check; the display keeps what it shows.
  void stop();
  bool running() const { return running_; }
  // Passes completed in the current or last run.
  int passesPlayed() const { return passesPlayed_; }

 private:
  // One pass over `playText`; false when it played nothing.
  bool playPass();
  bool collectSegment(std::uint8_t& endingCode);
  bool applyCode(std::uint8_t code);
  void noteCode(std::uint8_t code);

  SimCanvas& canvas_;
  Host& host_;
  Pacer& pacer_;
  std::span<const EffectEntry> effects_;
  EffectContext context_;
  int textSliderPosition_ = 0;
  int effectSliderPosition_ = 0;
  bool running_ = false;
  int passesPlayed_ = 0;
  char lastCodeLetter_ = 0;
};

}  // namespace lumivox
