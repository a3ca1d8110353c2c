/*
 * A fixed-size, centred wait dialog whose single bold label is replaced on each call to showLabel.
 */
#include "ui/warten.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace lumivox {

Warten::Warten(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("Warten");
  setWindowTitle("Bitte warten");
  label_ = new QLabel(this);
  QFont font = label_->font();
  font.setPointSizeF(12);
  font.setBold(true);
  label_->setFont(font);
  label_->setAlignment(Qt::AlignCenter);
  label_->setMinimumWidth(420);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label_);
  setFixedSize(460, 90);
}

void Warten::showLabel(const QString& text) {
  label_->setText(text);
  // A window already visible only has its text changed and keeps its place.
  if (!isVisible()) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      // The available geometry leaves out taskbars; the fixed 460 by 90 size gives rect() its
      // centre.
      move(screen->availableGeometry().center() - rect().center());
    }
    show();
  }
}

}  // namespace lumivox
