#pragma once

#include <QComboBox>

namespace lumivox {

// The weekday list `Co1`: light yellow, hidden until a weekday field asks for it; it closes its drop-down
// and hides itself when the focus leaves it.
class WeekdayList : public QComboBox {
  Q_OBJECT
 public:
  explicit WeekdayList(QWidget* parent);

 protected:
  void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace lumivox
