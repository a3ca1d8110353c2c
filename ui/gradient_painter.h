#pragma once

#include <QWidget>

#include "app/gradient.h"

namespace lumivox {

// Fills the widget's area with the bands of `paintGradient`, the band count taken from the screen once.
void fillGradient(QWidget& widget, QPainter& painter, Rgb top, Rgb bottom);

}  // namespace lumivox
