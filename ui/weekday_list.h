#pragma once

#include <QComboBox>
#include <optional>

namespace lumivox {

// The weekday list `Co1`: light yellow, hidden until a weekday field asks for it; it closes its drop-down
// and hides itself when the focus leaves it. While it is shown the pointer is the normal one; the pointer
// shown before comes back when it hides.
class WeekdayList : public QComboBox {
  Q_OBJECT
 public:
  explicit WeekdayList(QWidget* parent);

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  std::optional<Qt::CursorShape> pointerBefore_;
};

}  // namespace lumivox
