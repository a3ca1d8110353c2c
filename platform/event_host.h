#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <cstdint>
#include <limits>

#include "common/host.h"

namespace lumivox {

// Time and waiting on Qt's event loop. A wait sleeps in a nested event loop until input arrives or its time
// is up; the window system keeps running meanwhile. Dialogs are left to the subclasses.
class EventHost : public QObject, public Host {
  Q_OBJECT
 public:
  // The longest a wait that ignores input sleeps before the event loop runs again: windows must be redrawn
  // meanwhile, a program without windows needs no look before the wait is over.
  static constexpr std::int64_t WindowSleepSliceMicros = 10'000;
  static constexpr std::int64_t WholeWait = std::numeric_limits<std::int64_t>::max();

  explicit EventHost(QObject* parent = nullptr, std::int64_t sleepSliceMicros = WindowSleepSliceMicros);

  std::int64_t monotonicMicros() override;
  void yield(std::int64_t maxWaitMicros, bool wakeOnInput) override;
  WallTime wallClock() override;

 public Q_SLOTS:
  // Ends the current wait early: new bytes are there.
  void wakeUp();

 private:
  QElapsedTimer clock_;
  std::int64_t sleepSliceMicros_;
  QEventLoop* waitLoop_ = nullptr;
  bool wokenEarly_ = false;
};

}  // namespace lumivox
