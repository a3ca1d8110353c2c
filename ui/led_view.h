#pragma once

#include <QWidget>

#include "sim/pixel_surface.h"

namespace lumivox {

// The simulated LED display on screen: shows the `pic2` surface pixel for pixel and draws nothing itself.
// The simulation changes the surface; the view repaints when it is told to (at the simulation's yields).
class LedView : public QWidget {
  Q_OBJECT
 public:
  explicit LedView(const PixelSurface& surface, QWidget* parent = nullptr);

  QSize sizeHint() const override;
  // Follows a change of the surface's size (a new display size or column count).
  void surfaceResized();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const PixelSurface& surface_;
};

}  // namespace lumivox
