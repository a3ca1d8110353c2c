#include "ui/window_host.h"

#include <QApplication>
#include <QAbstractButton>
#include <QMessageBox>

#include "ui/warten.h"

namespace lumivox {

namespace {

QMessageBox::Icon iconOf(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::Warning:
      return QMessageBox::Warning;
    case MessageIcon::Critical:
      return QMessageBox::Critical;
    case MessageIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

QString qt(const std::string& text) { return QString::fromStdString(text); }

// A box over a disabled window would be disabled with it: during an exchange the box stands on its own.
QWidget* boxParent() {
  QWidget* active = QApplication::activeWindow();
  return active && active->isEnabled() ? active : nullptr;
}

}  // namespace

WindowHost::WindowHost(QObject* parent) : EventHost(parent) {}

WindowHost::~WindowHost() { delete warten_; }

void WindowHost::showMessage(const std::string& text, const std::string& title, MessageIcon icon) {
  QMessageBox box(iconOf(icon), qt(title), qt(text), QMessageBox::Ok, boxParent());
  box.exec();
}

void WindowHost::showMessageWithHelp(const std::string& text, const std::string& title, MessageIcon icon,
                                     const std::function<void()>& help) {
  QMessageBox box(iconOf(icon), qt(title), qt(text), QMessageBox::Ok | QMessageBox::Help, boxParent());
  box.button(QMessageBox::Help)->setText("&Hilfe");
  // Help opens while the message is still up, so the help window becomes one of its windows and stays usable.
  QObject::connect(&box, &QMessageBox::buttonClicked, &box, [&box, &help](QAbstractButton* button) {
    if (box.buttonRole(button) == QMessageBox::HelpRole) help();
  });
  while (box.exec() == QMessageBox::Help) continue;
}

bool WindowHost::askYesNo(const std::string& text, const std::string& title, MessageIcon icon) {
  QMessageBox box(iconOf(icon), qt(title), qt(text), QMessageBox::Yes | QMessageBox::No, boxParent());
  // The program speaks German whether or not Qt's own translations are installed.
  box.button(QMessageBox::Yes)->setText("&Ja");
  box.button(QMessageBox::No)->setText("&Nein");
  return box.exec() == QMessageBox::Yes;
}

void WindowHost::setBusyPointer(bool busy) {
  if (busy == busy_) return;
  busy_ = busy;
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

void WindowHost::showCountdown(const std::string& label) {
  if (!warten_) warten_ = new Warten;
  warten_->showLabel(qt(label));
}

void WindowHost::closeCountdown() {
  if (warten_) warten_->hide();
}

}  // namespace lumivox
