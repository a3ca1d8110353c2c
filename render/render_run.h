#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "common/host.h"
#include "render/frame_recorder.h"
#include "render/frame_sink.h"
#include "sim/glyph_sources.h"
#include "textmem/text_memory.h"

namespace lumivox {

// What a headless run plays and how.
struct RenderSettings {
  int slot = 0;
  int columns = 80;
  std::optional<int> sizeDigit;  // 1 to 3; the largest size the column count offers when not given
  int passes = 1;
  int textSliderPosition = 0;    // 0 to 20000, as `Slider1`
  int effectSliderPosition = 0;  // 0 to 250000, as `Slider2`
  bool stopOnQuestion = false;   // the fit questions answered No instead of Yes
  // Where the run's wall clock starts (microseconds since 1970, local time); now when not given.
  std::optional<std::int64_t> wallStartMicros;
};

// Where the glyph files of a run come from.
struct RenderGlyphs {
  GlyphFilePlaces places;
  // A graphic set named for this run: read as named, never replaced by another.
  std::optional<std::filesystem::path> graphicsFile = std::nullopt;
};

// Asked at every step of the run with the time played so far; false cancels the run (a window's Cancel).
using KeepRendering = std::function<bool(std::int64_t playedMicros)>;

// What the caller hears of a run while it plays.
struct RenderHooks {
  // Waits in real time on this host (to watch the pacing); in simulated time when there is none.
  Host* realTime = nullptr;
  RunNote note;
  // A problem the run goes on despite (German).
  std::function<void(const std::string&)> warning;
  KeepRendering keepGoing;
};

enum class RenderFailure {
  None,
  Input,      // a glyph file or the display size cannot be used; nothing was played
  Output,     // the sink could not write; what it had written before is left as it was
  Run,        // the run itself failed (an empty slot, nothing to play, a question answered No)
  Cancelled,  // keepGoing said stop; the sink was not finished
};

struct RenderOutcome {
  RenderFailure failure = RenderFailure::None;
  std::string message;  // why it failed (German)
  int frames = 0;
  int passesPlayed = 0;
  std::int64_t simulatedMicros = 0;
  std::int64_t realMicros = 0;
};

// Plays the slot with its coupled slots on a simulated display of its own and hands the pictures to the sink.
RenderOutcome renderSlot(const Slots& slots, const RenderSettings& settings, const RenderGlyphs& glyphs,
                         FrameSink& sink, const RenderHooks& hooks = {});

}  // namespace lumivox
