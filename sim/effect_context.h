#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/bytes.h"
#include "common/host.h"
#include "common/message.h"
#include "sim/pacing.h"
#include "sim/run_state.h"
#include "sim/sim_canvas.h"

namespace lumivox {

// What an effect routine works with. Every routine has the form
//     void name_doppelt(EffectContext& context, const Bytes& text);
// takes the segment text (display bytes; byte 6 and two digits for a graphic character), draws on
// `canvas.pic2` with `canvas.drawLed` / `drawLedFromArray`, keeps `canvas.ledArray` and `state` as the
// effect describes, and ends with `canvas.array_neu()` and `state.currentEffect = 'L'` (or after falling
// back to running text with `laufschrift_doppelt(context, text)`, declared in sim/running_text.h).
//
// Stepping: one animation step draws, then `busyWait(passes)` for the step's pass count, then `yieldOnce()`.
// The picture is shown, and frames are recorded, when the routine yields. A stop pressed meanwhile sets
// `state.stopRequested` (and clears `state.scrollRunning`); a routine that tests it does so where its effect
// says, the others simply run to their end and the interpreter ends the run.
class EffectContext {
 public:
  EffectContext(SimCanvas& canvas, RunState& state, Host& host, Pacer& pacer)
      : canvas(canvas), state(state), host(host), pacer(pacer) {}

  SimCanvas& canvas;
  RunState& state;
  Host& host;
  Pacer& pacer;

  int columnCount() const { return canvas.columnCount(); }
  bool wideLettering() const { return state.wideLettering(); }
  // measureText and renderText in the current letter width (`wideTableOffset`).
  int measureText(const Bytes& text) const { return canvas.measureText(text, wideLettering()); }
  int renderText(const Bytes& text, int startColumn) { return canvas.renderText(text, startColumn, wideLettering()); }

  // The busy wait of one step: `passes` passes of the busy loop, paced on the host's clock while the window
  // system keeps running. Use passesUpTo to count the passes of a loop "for i = 0 to limit".
  void busyWait(std::int64_t passes) { pacer.wait(passes); }
  // Lets the window system run once (the picture is shown, "&Stop" and the sliders are handled).
  void yieldOnce() { host.yield(0, false); }
  bool stopRequested() const { return state.stopRequested; }

  // A Yes/No question through the host (true for Yes); the pacing resumes from the answer.
  bool ask(const Message& question);
};

// Passes of a busy loop "for i = 0 to limit": the whole part of limit plus one; none for a negative limit.
std::int64_t passesUpTo(double limit);

// The fit check the effects share. Measures the text (T) and returns T when T <= columnCount - margin.
// Otherwise restores `renderCursor` to its value on entry, sets `currentEffect` to 'L' and asks
// sim_texts::tooWide (ending: one of the tooWide endings there). Yes plays the text with `laufschrift_doppelt`,
// No sets `stopRequested`; either way the result is empty and the routine returns.
std::optional<int> checkTextFits(EffectContext& context, const Bytes& text, int margin, std::string_view ending);

}  // namespace lumivox
