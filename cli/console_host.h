#pragma once

#include "platform/event_host.h"

namespace lumivox {

// The host of the command-line tool: messages go to standard error, questions are answered No unless the
// command was confirmed, the countdown is printed. Quiet leaves out the countdown, notices and confirmations.
class ConsoleHost : public EventHost {
 public:
  bool confirmed = false;
  bool quiet = false;

  void showMessage(const std::string& text, const std::string& title, MessageIcon icon) override;
  bool askYesNo(const std::string& text, const std::string& title, MessageIcon icon) override;
  void setBusyPointer(bool) override {}
  void showCountdown(const std::string& label) override;
  void closeCountdown() override {}
  // A line on standard output saying that a command did its work.
  void confirm(const std::string& line) const;
};

}  // namespace lumivox
