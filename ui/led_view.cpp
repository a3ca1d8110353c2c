/*
 * Shows a PixelSurface's picture at its exact size, with no scaling or drawing of its own.
 */
#include "ui/led_view.h"

#include <QPainter>

#include "ui/picture_image.h"

namespace lumivox {

LedView::LedView(const PixelSurface& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
  // The image covers the whole widget, because the widget's fixed size equals the surface's, so Qt
  // need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  surfaceResized();
}

QSize LedView::sizeHint() const { return {surface_.width(), surface_.height()}; }

void LedView::surfaceResized() {
  setFixedSize(sizeHint());
  update();
}

void LedView::paintEvent(QPaintEvent*) { QPainter(this).drawImage(0, 0, imageOf(surface_.picture())); }

}  // namespace lumivox
