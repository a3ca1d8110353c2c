#include "ui/led_view.h"

#include <QImage>
#include <QPainter>

namespace lumivox {

LedView::LedView(const PixelSurface& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  surfaceResized();
}

QSize LedView::sizeHint() const { return {surface_.width(), surface_.height()}; }

void LedView::surfaceResized() {
  setFixedSize(sizeHint());
  update();
}

void LedView::paintEvent(QPaintEvent*) {
  // The surface's 0xFFRRGGBB words are exactly QImage's RGB32 layout: shown without a copy.
  const auto pixels = surface_.pixels();
  const QImage picture(reinterpret_cast<const uchar*>(pixels.data()), surface_.width(), surface_.height(),
                       surface_.width() * 4, QImage::Format_RGB32);
  QPainter(this).drawImage(0, 0, picture);
}

}  // namespace lumivox
