#pragma once

#include <QLineEdit>

#include "timers/timer_table.h"

namespace lumivox {

// One field of a timer row: month to text memory take only the keys of their entry rule (typed or pasted,
// "X" as "x") and select their whole text when they get the focus; the weekday field is read-only and asks
// for the weekday list when clicked or opened from the keyboard (Space, Return, F4, Alt+Down).
class TimerFieldEdit : public QLineEdit {
  Q_OBJECT
 public:
  TimerFieldEdit(int row, TimerField field, QWidget* parent);

  int row() const { return row_; }
  TimerField field() const { return field_; }

 Q_SIGNALS:
  // The focus went to another control of the window: the entry rule's completion is due.
  void left();
  void weekdayListRequested();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int row_;
  TimerField field_;
};

}  // namespace lumivox
