/*
 * Runs one text slot headless: it loads the glyph files and chooses the size on a canvas of its
 * own, refuses an empty slot, then plays the simulation through a FrameRecorder that feeds the
 * sink. The clock is a simulated-time host, or the caller's real-time host when one is given.
 * Input problems return before the sink is touched; after a run the outcome records times, frames
 * and passes, and cancel, then sink failure, then a run end other than all passes done decide the
 * failure.
 */
#include "render/render_run.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "render/simulated_time_host.h"
#include "sim/display_size.h"
#include "sim/glyph_file.h"
#include "sim/sim_canvas.h"
#include "sim/simulation.h"

namespace lumivox {

namespace {

// Returns an outcome only to refuse; nullopt means the canvas now has its glyphs. A graphics file
// named for the run must be readable, while a graphics set that simply was not found only warns.
std::optional<RenderOutcome> loadGlyphFiles(SimCanvas& canvas, const RenderGlyphs& glyphs,
                                            const RenderHooks& hooks) {
  FoundGlyphFiles found = findGlyphFiles(glyphs.places);
  if (!found.font) {
    return RenderOutcome{RenderFailure::Input, "Der Zeichensatz " + glyphs.places.font.filename().string() +
                                                   " fehlt im Datenverzeichnis " +
                                                   glyphs.places.font.parent_path().string()};
  }
  if (glyphs.graphicsFile) {
    found.graphics = readGlyphFileBytes(*glyphs.graphicsFile);
    if (!found.graphics) {
      return RenderOutcome{RenderFailure::Input,
                           "Der Grafiksatz " + glyphs.graphicsFile->string() + " kann nicht gelesen werden"};
    }
  } else if (!found.graphics && hooks.warning) {
    hooks.warning("kein Grafiksatz gefunden, Grafikzeichen bleiben leer");
  }
  useGlyphFiles(canvas, std::move(found));
  return std::nullopt;
}

// Without a size digit the last offered one is used. Example: with 1, 2 and 3 offered, digit 4 is
// refused with the list "1, 2, 3", and digit 2 selects size index 1.
std::optional<RenderOutcome> chooseSize(SimCanvas& canvas, const RenderSettings& settings) {
  const std::vector<int> offered = offeredSizeDigits(settings.columns);
  const int digit = settings.sizeDigit.value_or(offered.back());
  if (std::find(offered.begin(), offered.end(), digit) == offered.end()) {
    std::string list;
    for (const int d : offered) list += (list.empty() ? "" : ", ") + std::to_string(d);
    return RenderOutcome{RenderFailure::Input, "Die Größe " + std::to_string(digit) + " gibt es für " +
                                                   std::to_string(settings.columns) + " Spalten nicht (möglich: " +
                                                   list + ")"};
  }
  canvas.selectSize(digit - 1);
  return std::nullopt;
}

// PassesDone is the good end and gives an empty message.
std::string runEndMessage(RunEnd end, int slot) {
  switch (end) {
    case RunEnd::EmptyText:
      return "Der Textspeicher " + std::to_string(slot) + " ist leer";
    case RunEnd::Stopped:
      return "Die Simulation wurde abgebrochen";
    case RunEnd::NothingToPlay:
    case RunEnd::NothingPlayed:
      return "Die Simulation hat nichts dargestellt";
    case RunEnd::PassesDone:
      break;
  }
  return {};
}

}  // namespace

RenderOutcome renderSlot(const Slots& slots, const RenderSettings& settings, const RenderGlyphs& glyphs,
                         FrameSink& sink, const RenderHooks& hooks) {
  SimCanvas canvas(settings.columns);
  if (auto refused = loadGlyphFiles(canvas, glyphs, hooks)) return *refused;
  if (auto refused = chooseSize(canvas, settings)) return *refused;
  // Nothing is played, so nothing reaches the sink: no picture of a blank display in place of the output.
  if (!isSlotNumber(settings.slot) || slots[static_cast<std::size_t>(settings.slot)].empty()) {
    return {RenderFailure::Run, runEndMessage(RunEnd::EmptyText, settings.slot)};
  }

  // Simulated time sleeps every wait exactly; real time waits on the event loop like the window does.
  SimulatedTimeHost simulatedTime(settings.wallStartMicros.value_or(wallNowMicros()));
  Host& clock = hooks.realTime ? *hooks.realTime : simulatedTime;
  FrameRecorder recorder(clock, canvas.pic2, sink, !settings.stopOnQuestion, hooks.note);
  // Real time paces with the window timer resolution, simulated time with none.
  Pacer pacer(recorder, hooks.realTime ? windowTimerResolutionMicros : 0);
  Simulation simulation(canvas, recorder, pacer);
  simulation.setTextSlider(settings.textSliderPosition);
  simulation.setEffectSlider(settings.effectSliderPosition);
  // A failed sink stops the simulation; the failure itself is reported through finish below.
  recorder.onSinkFailure = [&simulation] { simulation.stop(); };
  bool cancelled = false;
  if (hooks.keepGoing) {
    // Checked after each yield; once keepGoing says false, stop is asked only once.
    recorder.afterYield = [&] {
      if (cancelled || hooks.keepGoing(recorder.elapsedMicros())) return;
      cancelled = true;
      simulation.stop();
    };
  }

  RenderOutcome outcome;
  // A failing begin leaves the simulation unrun and the outcome counters at zero.
  if (!recorder.begin()) return {RenderFailure::Output, sink.error()};
  const auto realStart = std::chrono::steady_clock::now();
  const RunEnd end = simulation.run(slots, settings.slot, {settings.passes});
  outcome.realMicros =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - realStart).count();
  outcome.simulatedMicros = recorder.elapsedMicros();
  outcome.frames = recorder.frames();
  outcome.passesPlayed = simulation.passesPlayed();
  // The order matters: a cancelled run never calls finish, so the sink is left unfinished, and a
  // sink failure is reported before the run's own end.
  if (cancelled) {
    outcome.failure = RenderFailure::Cancelled;
    outcome.message = runEndMessage(RunEnd::Stopped, settings.slot);
  } else if (!recorder.finish()) {
    outcome.failure = RenderFailure::Output;
    outcome.message = sink.error();
  } else if (end != RunEnd::PassesDone) {
    outcome.failure = RenderFailure::Run;
    outcome.message = runEndMessage(end, settings.slot);
  }
  return outcome;
}

}  // namespace lumivox
