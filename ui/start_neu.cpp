#include "ui/start_neu.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "ui/gradient_painter.h"

namespace lumivox {

STartNeu::STartNeu(ProgramContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::Tool), context_(context) {
  setObjectName("STartNeu");
  setFixedSize(520, 90);
  QFont font("Sans Serif");
  font.setPointSize(24);
  font.setBold(true);
  setFont(font);
}

void STartNeu::runSearch() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
  show();
  context_.model.searchDisplay(context_.link, [this](int, const std::string& line) {
    line_ = QString::fromStdString(line);
    // The line is painted, not a label: a screen reader reads it as the window's name.
    setAccessibleName(line_);
    repaint();
  });
  close();
}

void STartNeu::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  fillGradient(*this, painter, {255, 0, 0}, {255, 255, 0});
  painter.setPen(QColor(255, 255, 0));
  // 100 twips from the left and top.
  painter.drawText(QPoint(7, 7 + fontMetrics().ascent()), line_);
}

}  // namespace lumivox
