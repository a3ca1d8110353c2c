#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/host.h"

namespace lumivox::testing {

// A host on virtual time: yielding jumps the clock to the next input that is due or to the end of the wait,
// so waits of seconds take microseconds. Messages are recorded, questions answered from a script.
class VirtualHost : public Host {
 public:
  struct Message {
    std::string text;
    std::string title;
    MessageIcon icon;
    bool question;
  };

  std::int64_t monotonicMicros() override { return nowMicros; }
  void yield(std::int64_t maxWaitMicros, bool wakeOnInput) override;
  WallTime wallClock() override;
  void showMessage(const std::string& text, const std::string& title, MessageIcon icon) override;
  bool askYesNo(const std::string& text, const std::string& title, MessageIcon icon) override;
  // How many message boxes showed exactly this text.
  std::size_t countMessages(const std::string& text) const;
  // How many times the link's one error box was shown.
  std::size_t transferErrors() const;
  void setBusyPointer(bool busy) override { busyPointer = busy; }
  void showCountdown(const std::string& label) override { countdownLabels.push_back(label); }
  void closeCountdown() override { countdownClosed = true; }

  std::int64_t nowMicros = 1'000'000;
  // When the next input becomes due, if any; set by the test's port.
  std::function<std::optional<std::int64_t>()> nextInputMicros;
  // Called on every yield, as the window system would run its events.
  std::function<void()> onYield;
  // The wall clock at nowMicros == wallBaseMicros.
  WallTime wallBase{2007, 10, 16, 14, 5, 9, 2};
  std::int64_t wallBaseMicros = 1'000'000;

  std::vector<Message> messages;
  std::deque<bool> answers;
  std::vector<std::string> countdownLabels;
  bool countdownClosed = false;
  bool busyPointer = false;
  int yields = 0;
};

}  // namespace lumivox::testing
