#pragma once

#include <cstdint>
#include <string>

#include "common/message.h"

namespace lumivox {

// Calendar reading of the PC clock. weekday: 1 = Monday .. 7 = Sunday.
struct WallTime {
  int year = 2000;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 6;
};

// The outside world of the logic: time, the event loop and the operator's dialogs.
// Qt implements it for the program; tests implement it with virtual time and scripted answers.
class Host {
 public:
  virtual ~Host() = default;

  // Monotonic clock; link ticks are its milliseconds.
  virtual std::int64_t monotonicMicros() = 0;
  // Lets the window system run and sleeps until input arrives (unless wakeOnInput is false) or maxWaitMicros
  // have passed, never longer.
  virtual void yield(std::int64_t maxWaitMicros, bool wakeOnInput) = 0;
  virtual WallTime wallClock() = 0;

  // Texts are UTF-8 and shown exactly as given, blanks included.
  virtual void showMessage(const std::string& text, const std::string& title, MessageIcon icon) = 0;
  // A question with Yes and No buttons; true for Yes.
  virtual bool askYesNo(const std::string& text, const std::string& title, MessageIcon icon) = 0;
  virtual void setBusyPointer(bool busy) = 0;

  // The wait window `Warten`: shown (or updated) with a label, then closed.
  virtual void showCountdown(const std::string& label) = 0;
  virtual void closeCountdown() = 0;
};

inline void show(Host& host, const Message& message) { host.showMessage(message.text, message.title, message.icon); }
inline bool ask(Host& host, const Message& question) {
  return host.askYesNo(question.text, question.title, question.icon);
}

}  // namespace lumivox
