#include "ui/exchange_lock.h"

#include <QApplication>
#include <QEvent>
#include <algorithm>

namespace lumivox {

namespace {

// The windows held by all exchanges in progress; an exchange may start from a message of another.
std::vector<const QWidget*>& heldWindows() {
  static std::vector<const QWidget*> windows;
  return windows;
}

}  // namespace

ExchangeLock::ExchangeLock(QWidget* starter) {
  for (QWidget* window = starter ? starter->window() : nullptr; window;
       window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
    held_.push_back({window, !window->testAttribute(Qt::WA_ForceDisabled)});
    heldWindows().push_back(window);
  }
  // Each window's own setting is kept to go back to, not what it inherits from its opener.
  for (Held& held : held_) held.window->setEnabled(false);
  QApplication::instance()->installEventFilter(this);
}

ExchangeLock::~ExchangeLock() {
  QApplication::instance()->removeEventFilter(this);
  auto& windows = heldWindows();
  for (const Held& held : held_) {
    const auto it = std::find(windows.begin(), windows.end(), held.window.data());
    if (it != windows.end()) windows.erase(it);
  }
  for (auto it = held_.rbegin(); it != held_.rend(); ++it) {
    if (it->window) it->window->setEnabled(it->wasEnabled);
  }
}

bool ExchangeLock::holds(const QWidget* window) {
  for (const QWidget* w = window; w; w = w->parentWidget()) {
    const auto& windows = heldWindows();
    if (std::find(windows.begin(), windows.end(), w) != windows.end()) return true;
  }
  return false;
}

bool ExchangeLock::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Close && watched->isWidgetType() && holds(static_cast<QWidget*>(watched))) {
    event->ignore();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace lumivox
