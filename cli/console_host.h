#pragma once

#include "platform/event_host.h"

namespace lumivox {

// The host of the command-line tool: notices and the countdown go to standard error, errors through the run's
// report, questions are answered No unless the command was confirmed. Quiet leaves out the countdown, notices
// and confirmations.
class ConsoleHost : public EventHost {
 public:
  // No window waits to be redrawn: a wait that ignores input is one sleep, which spares a read of the sign
  // a wake-up every few milliseconds.
  ConsoleHost() : EventHost(nullptr, WholeWait) {}

  bool confirmed = false;
  bool quiet = false;
  // Standard output holds the JSON object alone: confirmations go to standard error.
  bool json = false;

  void showMessage(const std::string& text, const std::string& title, MessageIcon icon) override;
  bool askYesNo(const std::string& text, const std::string& title, MessageIcon icon) override;
  void setBusyPointer(bool) override {}
  void showCountdown(const std::string& label) override;
  void closeCountdown() override {}
  // A line saying that a command did its work.
  void confirm(const std::string& line) const;
};

}  // namespace lumivox
