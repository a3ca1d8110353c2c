#pragma once

#include <cstdint>

#include "common/bytes.h"
#include "common/rgb.h"
#include "sim/display_size.h"
#include "sim/glyph_file.h"
#include "sim/led_array.h"
#include "sim/pixel_surface.h"
#include "sim/text_renderer.h"

namespace lumivox {

// The simulated LED display of the editor window: the visible picture `pic2`, the hidden strip buffer `Pab`,
// the model `LedArray`, the LED geometry of the chosen size, the colours and the two glyph files. The
// picture is an image of the model, and `array_neu` reads the model back from the picture.
class SimCanvas {
 public:
  // Starts with the start-up geometry (pitch 8, extent 5, pen 4, endAdjust 0 until a size is chosen) and
  // the start-up colours; `pic2` is sized for the column count and shows the cleared display.
  explicit SimCanvas(int columnCount = 80);

  PixelSurface pic2;
  PixelSurface Pab;
  LedArray ledArray;
  GlyphFile fontFile{{}, characterSetLayout};
  GlyphFile graphicFile{{}, graphicSetLayout};
  // The reference graphic set "orig_gs.dgs": its records 32 to 44 are the frames of the effect star; dark
  // until the program loads it, and beyond the end of the file.
  GlyphFile referenceGraphicFile{{}, graphicSetLayout};

  Rgb ledOnColor{255, 255, 0};
  Rgb ledOffColor{0, 0, 0};
  Rgb ledOnBaseColor{255, 255, 0};
  // The widest part of the running text's strip that `Pab` keeps drawn at once, in LED columns (at least
  // one more than the display).
  int pabWindowColumns = 2048;

  // The colour of `pic2` and `Pab` where no LED is drawn.
  void setBackground(Rgb colour);

  int columnCount() const { return columnCount_; }
  // A new column count resizes `pic2` (cleared to its background); the model keeps its entries.
  void setColumnCount(int columnCount);
  int ledPitch() const { return size_.ledPitch; }
  static constexpr int ledOrigin = 1;
  int ledExtent() const { return size_.ledExtent; }
  std::uint8_t endAdjust() const { return size_.endAdjust; }
  const DisplaySize& size() const { return size_; }

  // Clears the display: every LED of the display zone drawn dark on `pic2` and set dark in the model.
  void anzeige_loeschen();
  // Clears the model's display zone only.
  void array_leer();
  // Captures the picture: an LED is lit when the `pic2` pixel at (2 + pitch·c, 2 + pitch·r) is not the dark
  // colour.
  void array_neu();
  // Clears `pic2` to its background and draws every LED of the display zone from the model.
  void array_refresh();
  // Changes the display size to list index s (0 to 2) and keeps what is shown: capture, new geometry and pen
  // widths, `Pab` cleared, `pic2` resized, repaint.
  void selectSize(int listIndex);

  // Draws the LED of (column, row) on `pic2` or `Pab` in the colour, with the surface's pen.
  void drawLed(PixelSurface& surface, int column, int row, Rgb colour) const;
  // Draws the LED of (column, row) lit or dark as the model has it.
  void drawLedFromArray(PixelSurface& surface, int column, int row) const;
  // Draws rows 0 to 6 of one model column on `pic2`.
  void drawColumnFromArray(int column);

  Glyph fetchGlyph(std::uint8_t code) const { return fontFile.record(code); }
  Glyph fetchGraphic(int number) const { return graphicFile.record(number); }
  int measureText(const Bytes& text, bool wideLettering) const;
  // Renders into the model from startColumn on; returns the column after the text.
  int renderText(const Bytes& text, int startColumn, bool wideLettering);

 private:
  void resizePicture();

  int columnCount_;
  DisplaySize size_{8, 5, 4, 0};
};

}  // namespace lumivox
