#include "ui/gradient_painter.h"

#include <QPainter>
#include <QScreen>

namespace lumivox {

void fillGradient(QWidget& widget, QPainter& painter, Rgb top, Rgb bottom) {
  // Decided on the first call and kept for the rest of the run, for every window.
  static const int bands = gradientBandCount(widget.screen() ? widget.screen()->depth() : 32);
  for (const auto& band : paintGradient(widget.width(), widget.height(), top, bottom, GradientDirection::Vertical,
                                        bands)) {
    painter.fillRect(QRect(QPoint(band.left, band.top), QPoint(band.right - 1, band.bottom - 1)),
                     QColor(band.color.r, band.color.g, band.color.b));
  }
}

}  // namespace lumivox
