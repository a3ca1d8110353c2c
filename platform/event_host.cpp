#include "platform/event_host.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace lumivox {

EventHost::EventHost(QObject* parent, std::int64_t sleepSliceMicros)
    : QObject(parent), sleepSliceMicros_(sleepSliceMicros) {
  clock_.start();
}

std::int64_t EventHost::monotonicMicros() { return clock_.nsecsElapsed() / 1000; }

void EventHost::yield(std::int64_t maxWaitMicros, bool wakeOnInput) {
  if (wokenEarly_ && wakeOnInput) {
    // Input came while we were busy: look at it before sleeping, but let the window system run first.
    wokenEarly_ = false;
    QCoreApplication::processEvents();
    return;
  }
  if (!wakeOnInput) {
    // Nothing is looked at before the deadline: sleep in slices, so arriving bytes pile up in the driver and are
    // taken in one read instead of one wake-up each, while a window system still runs between slices.
    const std::int64_t deadline = monotonicMicros() + maxWaitMicros;
    std::int64_t left = maxWaitMicros;
    do {
      if (left > 0) QThread::usleep(static_cast<unsigned long>(std::min(left, sleepSliceMicros_)));
      QCoreApplication::processEvents();
      left = deadline - monotonicMicros();
    } while (left > 0);
    return;
  }
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  timer.setTimerType(Qt::PreciseTimer);
  connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  // Whole milliseconds are what the timer can do; rounding up never wakes before the deadline.
  timer.start(static_cast<int>((maxWaitMicros + 999) / 1000));
  waitLoop_ = wakeOnInput ? &loop : nullptr;
  loop.exec();
  waitLoop_ = nullptr;
}

void EventHost::wakeUp() {
  if (waitLoop_) {
    waitLoop_->quit();
  } else {
    wokenEarly_ = true;
  }
}

WallTime EventHost::wallClock() {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate date = now.date();
  const QTime time = now.time();
  return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(), date.dayOfWeek()};
}

}  // namespace lumivox
