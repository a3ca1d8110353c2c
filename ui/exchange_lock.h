#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace lumivox {

// Holds a window and the windows that opened it still while it talks to the display: they are disabled and
// cannot be closed until the exchange and its countdown have ended, so no handler that waits inside the
// exchange can lose its window. Messages shown meanwhile stay usable (the host parents them elsewhere).
class ExchangeLock : public QObject {
 public:
  explicit ExchangeLock(QWidget* starter);
  ~ExchangeLock() override;

  ExchangeLock(const ExchangeLock&) = delete;
  ExchangeLock& operator=(const ExchangeLock&) = delete;

  // True while some exchange holds `window` or a window that contains it.
  static bool holds(const QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Held {
    QPointer<QWidget> window;
    bool wasEnabled;
  };
  std::vector<Held> held_;
};

}  // namespace lumivox
