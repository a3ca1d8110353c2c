#pragma once

#include <deque>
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
  bool askYesNo(const std::string& text, const std::string& title, MessageIcon) override {
    messages.push_back(title + "|" + text);
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::vector<std::string> messages;
  // Answers to the questions in order; No once they are used up.
  std::deque<bool> answers;
};

}  // namespace lumivox::testing
