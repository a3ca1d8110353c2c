#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "platform/event_host.h"

namespace lumivox {

class Warten;

// The program's host: message boxes with the system's exact texts, the hourglass, and the wait window.
class WindowHost : public EventHost {
  Q_OBJECT
 public:
  explicit WindowHost(QObject* parent = nullptr);
  ~WindowHost() override;

  void showMessage(const std::string& text, const std::string& title, MessageIcon icon) override;
  bool askYesNo(const std::string& text, const std::string& title, MessageIcon icon) override;
  // A message with a Help button beside OK; Help runs `help` and leaves the message open.
  virtual void showMessageWithHelp(const std::string& text, const std::string& title, MessageIcon icon,
                                   const std::function<void()>& help);
  void setBusyPointer(bool busy) override;
  void showCountdown(const std::string& label) override;
  void closeCountdown() override;

 private:
  bool busy_ = false;
  Warten* warten_ = nullptr;
};

}  // namespace lumivox
