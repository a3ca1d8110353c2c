/*
 * Drives a simulation run. run resets the display and run state, builds the chain text from the
 * slots and repeats playPass until a stop, a pass that played nothing, or the pass limit. playPass
 * alternates collectSegment, which gathers printable bytes and clock fields into segmentText until
 * it reaches a control code that has a meaning, with playing that segment through the effect
 * routine chosen by currentEffect, and then applyCode. The state lives in the public RunState,
 * which effect routines reach through context_. stop() sets the flags that these loops check after
 * each segment and code.
 */
#include "sim/simulation.h"

#include <algorithm>
#include <string>

#include "sim/brightness_blink_pause.h"
#include "sim/chain_text.h"
#include "sim/clock_fields.h"
#include "sim/control_code_table.h"
#include "sim/sim_texts.h"
#include "textmem/control_codes.h"
#include "textmem/editor_text.h"

namespace lumivox {

namespace {

// Bytes that insert clock fields; each skips a different number of bytes in collectSegment.
constexpr std::uint8_t dateCode = 3;
constexpr std::uint8_t timeCode = 31;
constexpr std::uint8_t timeWithSecondsCode = 18;
constexpr std::uint8_t skippedByte = 255;

// The value of a parameter digit; anything but a digit counts 0.
int digitValue(const Bytes& text, std::int32_t index) {
  // An index beyond the text counts as 0, so a code at the very end gets parameter 0.
  if (index < 0 || index >= static_cast<std::int32_t>(text.size())) return 0;
  const std::uint8_t c = text[static_cast<std::size_t>(index)];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

void append(Bytes& to, const Bytes& field) { to.insert(to.end(), field.begin(), field.end()); }

}  // namespace

Simulation::Simulation(SimCanvas& canvas, Host& host, Pacer& pacer, std::span<const EffectEntry> effects)
    : canvas_(canvas), host_(host), pacer_(pacer), effects_(effects), context_(canvas, state, host, pacer) {
  // Slider position 0 gives the longest delays, equal to the slider maximum.
  setTextSlider(0);
  setEffectSlider(0);
}

void Simulation::setTextSlider(int position) {
  textSliderPosition_ = position;
  // A higher position means fewer busy passes, so the text runs faster.
  state.textDelay = textSliderMaximum - position;
}

void Simulation::setEffectSlider(int position) {
  effectSliderPosition_ = position;
  state.effectDelay = effectSliderMaximum - position;
}

void Simulation::stop() {
  state.stopRequested = true;
  // Clearing scrollRunning as well lets a running text leave its scroll loop at its next check.
  state.scrollRunning = false;
}

RunEnd Simulation::run(const Slots& slots, int currentSlot, const RunOptions& options, const RunEvents& events) {
  canvas_.array_leer();
  canvas_.Pab.clear();
  canvas_.pic2.clear();
  canvas_.anzeige_loeschen();
  state.scrollRunning = false;
  passesPlayed_ = 0;
  // The display is cleared before this check, so even a rejected run leaves it blank.
  if (!isSlotNumber(currentSlot) || slots[static_cast<std::size_t>(currentSlot)].empty()) return RunEnd::EmptyText;

  running_ = true;
  host_.setBusyPointer(true);
  if (events.started) events.started();
  // Single exit once running_ is set: clears the busy pointer and reports the end.
  const auto finish = [&](RunEnd end) {
    running_ = false;
    host_.setBusyPointer(false);
    if (events.ended) events.ended();
    return end;
  };

  state.textDelay = textSliderMaximum - textSliderPosition_;
  state.stopRequested = false;
  state.brightnessLevel = 5;
  pacer_.start();
  helligkeit(context_, 5);
  state.effectDelay = effectSliderMaximum - effectSliderPosition_;
  state.wideTableOffset = 0;
  canvas_.anzeige_loeschen();
  // The chain goes through the editor form and back, as the editor would hold it; every pass plays the same.
  EditorText shown = slotToEditor(buildChainText(slots, currentSlot));
  // The lock event fires only when the prepared text contains code letters.
  if (events.editorLocked &&
      std::any_of(shown.begin(), shown.end(), [](const EditorChar& c) { return c.kind == CharKind::CodeLetter; })) {
    events.editorLocked();
  }
  state.playText = editorToSlot(shown);
  if (state.playText.empty()) {
    host_.setBusyPointer(false);
    show(host_, sim_texts::nothingToPlay);
    return finish(RunEnd::NothingToPlay);
  }

  for (;;) {
    // A new pass renders from a clean model; the display zone keeps what the picture shows.
    canvas_.ledArray.clearAll();
    // clearAll discards the staging zone; array_neu reloads the display zone from pic2, so each
    // pass continues from what is on screen.
    canvas_.array_neu();
    host_.setBusyPointer(false);

    const bool played = playPass();
    if (state.stopRequested) return finish(RunEnd::Stopped);
    if (!played) {
      show(host_, sim_texts::noTextForEffect(lastCodeLetter_ != 0 ? lastCodeLetter_ : state.currentEffect));
      return finish(RunEnd::NothingPlayed);
    }
    ++passesPlayed_;
    // maxPasses of 0 or less means passes repeat until a stop or an empty pass.
    if (options.maxPasses > 0 && passesPlayed_ >= options.maxPasses) return finish(RunEnd::PassesDone);
  }
}

bool Simulation::playPass() {
  state.brightnessLevel = 5;
  state.currentEffect = 'L';
  state.playPosition = 1;
  state.segmentText.clear();
  state.renderCursor = canvas_.columnCount();
  lastCodeLetter_ = 0;
  bool played = false;

  // A code at the very end still gets its segment played (a close selected last closes the display).
  for (;;) {
    std::uint8_t code = 0;
    const bool endedByCode = collectSegment(code);

    // A close ('C') is played even with no text; every other effect needs text.
    if (!state.segmentText.empty() || state.currentEffect == 'C') {
      const bool singleBlank = state.segmentText.size() == 1 && state.segmentText[0] == ' ';
      // A running text consisting of a single blank is skipped, as is an effect letter without a
      // routine.
      if (EffectRoutine routine = effectRoutineFor(state.currentEffect, effects_);
          routine && !(state.currentEffect == 'L' && singleBlank)) {
        routine(context_, state.segmentText);
        // Clearing the display alone does not count as playing.
        played = played || routine != clearDisplayEffect;
      }
    }
    if (state.stopRequested) return played;
    if (!endedByCode) break;
    // Blink and pause make applyCode return true, so they count as played.
    played = applyCode(code) || played;
    // A stop pressed during a blink or pause ends the run here, before the next segment is played.
    if (state.stopRequested) return played;
  }
  return played;
}

bool Simulation::collectSegment(std::uint8_t& endingCode) {
  const Bytes& text = state.playText;
  const auto length = static_cast<std::int32_t>(text.size());
  // playPosition is 1-based, so the loop runs while it is at most the length and indexes position
  // - 1.
  while (state.playPosition <= length) {
    const std::uint8_t ch = text[static_cast<std::size_t>(state.playPosition - 1)];
    if (ch > 31 && ch != skippedByte) {
      state.segmentText.push_back(ch);
      state.playPosition += 1;
    } else if (ch == skippedByte) {
      state.playPosition += 1;
    } else if (ch == dateCode) {
      append(state.segmentText, dateFieldText(host_.wallClock()));
      // Moves past the code and the 8 bytes after it.
      state.playPosition += 9;
    } else if (ch == timeCode) {
      // One more than the field: the character after a time field is not played.
      append(state.segmentText, timeFieldText(host_.wallClock()));
      state.playPosition += 7;
    } else if (ch == timeWithSecondsCode) {
      append(state.segmentText, timeWithSecondsFieldText(host_.wallClock()));
      state.playPosition += 10;
    } else if (ch == graphicCharacterByte) {
      state.segmentText.push_back(ch);
      state.playPosition += 1;
    } else {
      const CodeRule rule = codeRule(ch);
      // A code with no action, or one selecting an effect with no routine in effects_, is skipped
      // without ending the segment.
      const bool withoutMeaning = rule.action == CodeAction::None || (rule.action == CodeAction::SelectEffect &&
                                                                      !effectRoutineFor(rule.effectAfter, effects_));
      if (withoutMeaning) {
        state.playPosition += 1;
        continue;
      }
      // The position stays on the code; applyCode advances past it and its parameter.
      endingCode = ch;
      return true;
    }
  }
  return false;
}

bool Simulation::applyCode(std::uint8_t code) {
  const CodeRule rule = codeRule(code);
  // Example: a code at 1-based position 5 takes its parameter from 0-based index 5, which is the
  // sixth byte.
  const std::int32_t parameterIndex = state.playPosition;  // 0-based index of the byte after the code
  bool waited = false;
  noteCode(code);
  switch (rule.action) {
    case CodeAction::WideOff:
      state.wideTableOffset = 0;
      break;
    case CodeAction::WideOn:
      state.wideTableOffset = wideLetteringOffset;
      break;
    case CodeAction::Blink:
      blinken(context_);
      waited = true;
      break;
    case CodeAction::Pause:
      pause(context_);
      waited = true;
      break;
    case CodeAction::ClearDisplay:
      canvas_.anzeige_loeschen();
      break;
    case CodeAction::Tempo: {
      const double sliderDelay = textSliderMaximum - textSliderPosition_;
      // A digit d scales the slider delay by (7 - d) / 2: delay 100 with d 3 gives 200, and d 5
      // leaves it unchanged; a non-digit counts as 0, giving 3.5 times the delay.
      state.textDelay = sliderDelay * (7 - digitValue(state.playText, parameterIndex)) / 2;
      break;
    }
    case CodeAction::Brightness:
      // A non-digit parameter gives brightness 0.
      state.brightnessLevel = static_cast<std::uint8_t>(digitValue(state.playText, parameterIndex));
      helligkeit(context_, state.brightnessLevel);
      break;
    case CodeAction::SelectEffect:
    case CodeAction::None:
      break;
  }
  // The advance comes after the action, so parameterIndex was read at the byte after the code.
  state.playPosition += rule.advance;
  if (!rule.keepsSegment) state.segmentText.clear();
  if (rule.effectAfter != 0) state.currentEffect = rule.effectAfter;
  return waited;
}

void Simulation::noteCode(std::uint8_t code) {
  // A byte with no ControlCode entry leaves the remembered letter unchanged.
  if (const ControlCode* controlCode = controlCodeForByte(code)) lastCodeLetter_ = controlCode->letter;
}

}  // namespace lumivox
