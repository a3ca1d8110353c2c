#include "ui/weekday_list.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>

#include "timers/weekday_choices.h"

namespace lumivox {

WeekdayList::WeekdayList(QWidget* parent) : QComboBox(parent) {
  setObjectName("Co1");
  setAccessibleName("Wochentag wählen");
  for (const WeekdayChoice& choice : weekdayChoices) {
    addItem(QString::fromUtf8(choice.text.data(), static_cast<qsizetype>(choice.text.size())));
  }
  QPalette lightYellow = palette();
  for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window}) {
    lightYellow.setColor(role, QColor(255, 255, 192));
  }
  setPalette(lightYellow);
  view()->setPalette(lightYellow);
  hide();
}

void WeekdayList::focusOutEvent(QFocusEvent* event) {
  QComboBox::focusOutEvent(event);
  // The focus going into its own drop-down, or to another application, is not leaving the list.
  if (view()->isVisible() || event->reason() == Qt::PopupFocusReason ||
      event->reason() == Qt::ActiveWindowFocusReason) {
    return;
  }
  hide();
}

void WeekdayList::showEvent(QShowEvent* event) {
  QComboBox::showEvent(event);
  // The program's pointer is the override cursor; without one the pointer is the normal one already.
  if (const QCursor* pointer = QApplication::overrideCursor(); pointer && !pointerBefore_) {
    pointerBefore_ = pointer->shape();
    QApplication::changeOverrideCursor(Qt::ArrowCursor);
  }
}

void WeekdayList::hideEvent(QHideEvent* event) {
  QComboBox::hideEvent(event);
  if (pointerBefore_ && QApplication::overrideCursor()) QApplication::changeOverrideCursor(*pointerBefore_);
  pointerBefore_.reset();
}

}  // namespace lumivox
