/*
 * Draws the caption 223 times, each copy shifted right and up and shaded from red towards yellow,
 * and sizes the widget to hold the whole spread; the font size is set in the constructor and again
 * on each call to setPointSize, and mouse events pass through to what lies below.
 */
#include "ui/title_label.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace lumivox {

namespace {

constexpr double TwipsPerPixel = 15.0;
const QString Caption = "l u m i v o x";

}  // namespace

TitleLabel::TitleLabel(QWidget* parent) : QWidget(parent) {
  setObjectName("title");
  setAccessibleName("lumivox");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setPointSize(36);
}

void TitleLabel::setPointSize(int points) {
  QFont titleFont("Sans Serif");
  titleFont.setPointSize(points);
  titleFont.setBold(true);
  setFont(titleFont);
  const QFontMetrics metrics(titleFont);
  // The last copy lies 444 twips right and 222 up, so 30 and 15 pixels are added (29.6 and 14.8
  // rounded up), plus a 4-pixel margin.
  const int spreadX = static_cast<int>(std::ceil(2 * CopyCount / TwipsPerPixel));
  const int spreadY = static_cast<int>(std::ceil(CopyCount / TwipsPerPixel));
  resize(metrics.horizontalAdvance(Caption) + spreadX + 4, metrics.height() + spreadY + 4);
  update();
}

void TitleLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QFontMetrics metrics(font());
  // The baseline is lowered by those 15 pixels so the highest copy still fits inside the widget.
  const double baseY = std::ceil(CopyCount / TwipsPerPixel) + metrics.ascent();
  for (int i = 0; i <= CopyCount; ++i) {
    // Copy i lies 2i twips right of and i twips above the first label.
    const int green = std::min(255, static_cast<int>(std::lround(1.2 * i)));
    painter.setPen(i == 0 ? QColor(255, 0, 0) : QColor(255, green, 0));
    painter.drawText(QPointF(2 * i / TwipsPerPixel, baseY - i / TwipsPerPixel), Caption);
  }
}

}  // namespace lumivox
