/*
 * Implements the effects' shared question and fit check, and counts busy-loop passes.
 */
#include "sim/effect_context.h"

#include <cmath>

#include "sim/display_text.h"
#include "sim/running_text.h"
#include "sim/sim_texts.h"

namespace lumivox {

bool EffectContext::ask(const Message& question) {
  const bool yes = lumivox::ask(host, question);
  pacer.resync();
  return yes;
}

std::int64_t passesUpTo(double limit) {
  // Written as a negated comparison so that a NaN limit also gives no passes; e.g. 2.7 gives 3
  // passes.
  if (!(limit >= 0)) return 0;
  return static_cast<std::int64_t>(std::floor(limit)) + 1;
}

std::optional<int> checkTextFits(EffectContext& context, const Bytes& text, int margin, std::string_view ending) {
  const int cursorOnEntry = context.state.renderCursor;
  const int width = context.measureText(text);
  if (width <= context.columnCount() - margin) return width;

  // The cursor goes back to its value on entry, so nothing done since entry carries into the
  // fallback run.
  context.state.renderCursor = cursorOnEntry;
  context.state.currentEffect = 'L';
  if (context.ask(sim_texts::tooWide(utf8OfDisplayText(text), ending))) {
    laufschrift_doppelt(context, text);
  } else {
    context.state.stopRequested = true;
  }
  return std::nullopt;
}

}  // namespace lumivox
