#pragma once

#include <QComboBox>

namespace lumivox {

// The weekday list `Co1`: light yellow, hidden until a weekday field asks for it; it opens its drop-down
// when it gets the focus and closes and hides itself when the focus leaves it.
class WeekdayList : public QComboBox {
  Q_OBJECT
 public:
  explicit WeekdayList(QWidget* parent);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace lumivox
