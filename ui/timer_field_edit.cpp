#include "ui/timer_field_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QValidator>

#include "timers/field_rules.h"

namespace lumivox {

namespace {

// Applies acceptedTimerKey to every character, so pasted text obeys the same rule as typed keys.
class TimerKeyValidator : public QValidator {
 public:
  TimerKeyValidator(TimerField field, QObject* parent) : QValidator(parent), field_(field) {}

  State validate(QString& input, int&) const override {
    QString accepted;
    for (const char32_t c : input.toUcs4()) {
      const std::optional<char32_t> key = acceptedTimerKey(field_, c);
      if (!key || *key == backspaceKey) return Invalid;
      accepted += QString::fromUcs4(&*key, 1);
    }
    input = accepted;
    return Acceptable;
  }

 private:
  TimerField field_;
};

bool opensWeekdayList(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F4:
      return true;
    case Qt::Key_Down:
      return event.modifiers() & Qt::AltModifier;
    default:
      return false;
  }
}

}  // namespace

TimerFieldEdit::TimerFieldEdit(int row, TimerField field, QWidget* parent)
    : QLineEdit(parent), row_(row), field_(field) {
  if (field == TimerField::Weekday) {
    setReadOnly(true);
  } else {
    setMaxLength(static_cast<int>(timerFieldMaxLength));
    setValidator(new TimerKeyValidator(field, this));
  }
}

void TimerFieldEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // After the click that gave the focus has placed the cursor.
  if (field_ != TimerField::Weekday) QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

void TimerFieldEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // A popup or another application taking the focus is no leaving of the field.
  if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason) return;
  Q_EMIT left();
}

void TimerFieldEdit::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  // On release, so the list's drop-down does not take this click's release for a click outside it.
  if (field_ == TimerField::Weekday && event->button() == Qt::LeftButton && rect().contains(event->pos())) {
    Q_EMIT weekdayListRequested();
  }
}

void TimerFieldEdit::keyPressEvent(QKeyEvent* event) {
  if (field_ == TimerField::Weekday && opensWeekdayList(*event)) {
    Q_EMIT weekdayListRequested();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace lumivox
