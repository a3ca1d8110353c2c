/*
 * Checks that LedView draws a PixelSurface at one widget pixel per surface pixel. A 40 by 11
 * surface with a background and a thick-pen rectangle is grabbed and compared pixel by pixel.
 * After the surface grows to 80 wide, surfaceResized() brings the view to the new size.
 */
#include <QtTest>

#include "sim/pixel_surface.h"
#include "ui/led_view.h"

using namespace lumivox;

class LedViewTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void showsTheSurfacePixelForPixel();
};

void LedViewTest::showsTheSurfacePixelForPixel() {
  PixelSurface surface;
  surface.setBackground({12, 34, 56});
  surface.resize(40, 11);
  surface.setPenWidth(4);
  surface.drawRectangle(3, 2, 7, 6, {250, 200, 10});
  LedView view(surface);
  QCOMPARE(view.size(), QSize(40, 11));

  const QImage shown = view.grab().toImage();
  for (int y = 0; y < surface.height(); ++y) {
    for (int x = 0; x < surface.width(); ++x) {
      const Rgb expected = surface.pixel(x, y);
      QCOMPARE(shown.pixelColor(x, y), QColor(expected.r, expected.g, expected.b));
    }
  }

  surface.resize(80, 11);
  view.surfaceResized();
  QCOMPARE(view.size(), QSize(80, 11));
}

QTEST_MAIN(LedViewTest)
#include "led_view_test.moc"
