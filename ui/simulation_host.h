#pragma once

#include <QWidget>

#include "common/host.h"

namespace lumivox {

// The program's host as the simulation sees it: the picture is shown at its yields, but no more often than a
// screen can show it; the steps in between still happen in the model, so the pace stays exact.
class SimulationHost : public Host {
 public:
  static constexpr std::int64_t frameMicros = 16'000;

  SimulationHost(Host& host, QWidget& view) : host_(host), view_(view) {}

  std::int64_t monotonicMicros() override { return host_.monotonicMicros(); }
  void yield(std::int64_t maxWaitMicros, bool wakeOnInput) override;
  WallTime wallClock() override { return host_.wallClock(); }
  void showMessage(const std::string& text, const std::string& title, MessageIcon icon) override;
  bool askYesNo(const std::string& text, const std::string& title, MessageIcon icon) override;
  void setBusyPointer(bool busy) override { host_.setBusyPointer(busy); }
  void showCountdown(const std::string& label) override { host_.showCountdown(label); }
  void closeCountdown() override { host_.closeCountdown(); }

 private:
  void showPicture();

  Host& host_;
  QWidget& view_;
  std::int64_t lastShownMicros_ = 0;
};

}  // namespace lumivox
