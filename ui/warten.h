#pragma once

#include <QDialog>
#include <QLabel>

namespace lumivox {

// The wait window shown while the display stores what it received.
class Warten : public QDialog {
  Q_OBJECT
 public:
  explicit Warten(QWidget* parent = nullptr);
  // Shows the window centred on the screen with this label.
  void showLabel(const QString& text);
  QString labelText() const { return label_->text(); }

 private:
  QLabel* label_;
};

}  // namespace lumivox
