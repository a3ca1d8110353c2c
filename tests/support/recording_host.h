#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ui/window_host.h"

namespace lumivox::testing {

// The program's host with the message boxes recorded instead of shown.
class RecordingHost : public WindowHost {
 public:
  void showMessage(const std::string& text, const std::string& title, MessageIcon) override {
    messages.push_back(title + "|" + text);
  }
  void showMessageWithHelp(const std::string& text, const std::string& title, MessageIcon,
                           const std::function<void()>&) override {
    messages.push_back(title + "|" + text);
    ++helpOffered;
  }
  bool askYesNo(const std::string& text, const std::string& title, MessageIcon) override {
    messages.push_back(title + "|" + text);
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  // Runs at every update of the wait window, counted from 1, before it is shown.
  void showCountdown(const std::string& label) override {
    if (onCountdown) onCountdown(++countdownUpdates);
    WindowHost::showCountdown(label);
  }
  std::vector<std::string> messages;
  std::function<void(int update)> onCountdown;
  int countdownUpdates = 0;
  int helpOffered = 0;
  // Answers to the questions in order; No once they are used up.
  std::deque<bool> answers;
};

}  // namespace lumivox::testing
