#pragma once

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
    return false;
  }
  std::vector<std::string> messages;
};

}  // namespace lumivox::testing
