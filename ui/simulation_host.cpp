#include "ui/simulation_host.h"

namespace lumivox {

void SimulationHost::showPicture() {
  lastShownMicros_ = host_.monotonicMicros();
  view_.update();
}

void SimulationHost::yield(std::int64_t maxWaitMicros, bool wakeOnInput) {
  if (host_.monotonicMicros() - lastShownMicros_ >= frameMicros) showPicture();
  host_.yield(maxWaitMicros, wakeOnInput);
}

// A message or question stops the picture: it is shown as it stands first.
void SimulationHost::showMessage(const std::string& text, const std::string& title, MessageIcon icon) {
  showPicture();
  host_.showMessage(text, title, icon);
}

bool SimulationHost::askYesNo(const std::string& text, const std::string& title, MessageIcon icon) {
  showPicture();
  return host_.askYesNo(text, title, icon);
}

}  // namespace lumivox
