/*
 * Implements SimCanvas, which keeps the model ledArray and the picture pic2 in step in both
 * directions. Drawing from the model goes through drawLedFromArray and drawLed, which turn a
 * (column, row) into a rectangle using the current size's pitch and extent. Reading back goes
 * through array_neu, which samples one pixel per LED. selectSize depends on this round trip: it
 * captures with the old geometry, switches, then repaints with the new one.
 */
#include "sim/sim_canvas.h"

namespace lumivox {

// Pen widths are set before resizing and clearing, so the first dark LEDs are drawn with the
// start-up pen.
SimCanvas::SimCanvas(int columnCount) : columnCount_(columnCount) {
  pic2.setPenWidth(size_.penWidth);
  Pab.setPenWidth(size_.penWidth);
  resizePicture();
  anzeige_loeschen();
}

void SimCanvas::setBackground(Rgb colour) {
  pic2.setBackground(colour);
  Pab.setBackground(colour);
}

void SimCanvas::setColumnCount(int columnCount) {
  columnCount_ = columnCount;
  resizePicture();
}

// Seven LED rows; with pitch 8 and 80 columns the picture is 640 by 55 pixels.
void SimCanvas::resizePicture() { pic2.resize(columnCount_ * size_.ledPitch, 7 * size_.ledPitch - 1); }

// Only the display zone is touched; staging columns keep their entries.
void SimCanvas::anzeige_loeschen() {
  for (int column = 0; column < columnCount_; ++column) {
    for (int row = 0; row < 7; ++row) {
      drawLed(pic2, column, row, ledOffColor);
      ledArray.set(row, column, false);
    }
  }
}

// Relies on clearColumns' default row limit, so rows 0 to 6 are cleared.
void SimCanvas::array_leer() { ledArray.clearColumns(0, columnCount_ - 1); }

void SimCanvas::array_neu() {
  for (int row = 0; row < 7; ++row) {
    for (int column = 0; column < columnCount_; ++column) {
      // With pitch 8, column 3 is sampled at x 26, inside its LED at 25 to 28. The exact colour is
      // compared, so any colour other than the dark one counts as lit.
      const Rgb shown = pic2.pixel(2 + size_.ledPitch * column, 2 + size_.ledPitch * row);
      ledArray.set(row, column, shown != ledOffColor);
    }
  }
}

void SimCanvas::array_refresh() {
  pic2.clear();
  for (int column = 0; column < columnCount_; ++column) {
    for (int row = 0; row < 7; ++row) drawLedFromArray(pic2, column, row);
  }
}

void SimCanvas::selectSize(int listIndex) {
  // Must run before size_ changes, because it samples at the old pitch; array_refresh then redraws
  // at the new one.
  array_neu();
  const DisplaySize chosen = displaySize(listIndex);
  Pab.clear();
  pic2.setPenWidth(chosen.penWidth);
  Pab.setPenWidth(chosen.penWidth);
  size_ = chosen;
  resizePicture();
  array_refresh();
}

void SimCanvas::drawLed(PixelSurface& surface, int column, int row, Rgb colour) const {
  const int pitch = size_.ledPitch;
  // Right and bottom are exclusive: with pitch 8 and extent 5, column 0 covers x 1 to 4.
  surface.drawRectangle(ledOrigin + pitch * column, ledOrigin + pitch * row, size_.ledExtent + pitch * column,
                        size_.ledExtent + pitch * row, colour);
}

void SimCanvas::drawLedFromArray(PixelSurface& surface, int column, int row) const {
  drawLed(surface, column, row, ledArray.isLit(row, column) ? ledOnColor : ledOffColor);
}

void SimCanvas::drawColumnFromArray(int column) {
  for (int row = 0; row < 7; ++row) drawLedFromArray(pic2, column, row);
}

int SimCanvas::measureText(const Bytes& text, bool wideLettering) const {
  return lumivox::measureText(text, wideLettering, {fontFile, graphicFile});
}

int SimCanvas::renderText(const Bytes& text, int startColumn, bool wideLettering) {
  return lumivox::renderText(ledArray, text, startColumn, wideLettering, {fontFile, graphicFile});
}

}  // namespace lumivox
