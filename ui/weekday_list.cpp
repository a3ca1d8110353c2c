#include "ui/weekday_list.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QTimer>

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

void WeekdayList::focusInEvent(QFocusEvent* event) {
  QComboBox::focusInEvent(event);
  // Coming back from its own drop-down is no new focus.
  if (event->reason() != Qt::PopupFocusReason) {
    QTimer::singleShot(0, this, [this] {
      if (hasFocus()) showPopup();
    });
  }
}

void WeekdayList::focusOutEvent(QFocusEvent* event) {
  QComboBox::focusOutEvent(event);
  if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason) return;
  hidePopup();
  hide();
}

}  // namespace lumivox
