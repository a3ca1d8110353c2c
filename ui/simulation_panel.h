#pragma once

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "common/rgb.h"
#include "sim/pixel_surface.h"
#include "ui/colour_palette.h"
#include "ui/led_view.h"

namespace lumivox {

// The simulation panel `SSPanel3` "Testbetrieb": start and stop in one place, the size list, the two speed
// sliders, the LED colour buttons with their swatches and the hidden play options. The window says what the
// controls do.
class SimulationPanel : public QGroupBox {
 public:
  explicit SimulationPanel(QWidget* parent = nullptr);

  QPushButton* startButton() const { return Command3_; }
  QPushButton* stopButton() const { return Command10_; }
  QComboBox* sizeList() const { return Combo5_; }
  QSlider* textSlider() const { return Slider1_; }
  QSlider* effectSlider() const { return Slider2_; }
  QPushButton* litButton() const { return SSCommand1_; }
  QPushButton* darkButton() const { return SSCommand2_; }
  QRadioButton* runningTextOption(int index) const { return index == 0 ? Option1_0_ : Option1_1_; }
  QRadioButton* wholeTextOption() const { return o1_; }
  ColourPalette* palette() const { return SSPanel4_; }

  // The size list with "Größe " and each digit offered; the last one selected.
  void offerSizes(const std::vector<int>& digits);
  // The swatches `pi1`(0) and `pi1`(1).
  void showColours(Rgb lit, Rgb dark);
  // Start hidden and Stop shown while a run is going, and the other way round.
  void showRunning(bool running);

 private:
  QPushButton* Command3_;
  QPushButton* Command10_;
  QComboBox* Combo5_;
  QSlider* Slider1_;
  QSlider* Slider2_;
  QPushButton* SSCommand1_;
  QPushButton* SSCommand2_;
  QFrame* litSwatch_;
  QFrame* darkSwatch_;
  QRadioButton* Option1_0_;
  QRadioButton* Option1_1_;
  QRadioButton* o1_;
  QRadioButton* O2_;
  ColourPalette* SSPanel4_;
};

// The dark frame `p1` with the simulated display `pic2` in it, placed as the display size says.
class DisplayFrame : public QWidget {
 public:
  DisplayFrame(const PixelSurface& pic2, QWidget* parent = nullptr);
  // Places `p1` and the view for the picture's current size, centred in this widget's width.
  void placePicture();
  LedView* view() const { return view_; }
  QFrame* frame() const { return p1_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  const PixelSurface& pic2_;
  QFrame* p1_;
  LedView* view_;
};

}  // namespace lumivox
