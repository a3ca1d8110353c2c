/*
 * Builds the "Testbetrieb" group box and the frame that holds the simulated display. The panel
 * constructor lays its controls out on one grid and keeps pointers to them, so the window can read
 * and connect them through the getters. offerSizes, showColours and showRunning only change what
 * those controls show. DisplayFrame keeps a reference to the pixel surface; on each resize, or
 * when placePicture is called, it lets the LED view follow the surface's size and then recentres
 * the dark frame around it.
 */
#include "ui/simulation_panel.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "sim/simulation.h"

namespace lumivox {

namespace {

// The frame reaches 8 pixels beyond the picture on the left and at the top, 10 on the right and at the bottom.
constexpr int FrameInset = 8;
// The whole margin the frame adds to one dimension, 8 on one side plus 10 on the other: a
// 200-pixel-wide picture gets a 218-pixel-wide frame.
constexpr int FrameExtra = 18;
// The largest picture: size 3, seven rows of 8 pixels less one.
constexpr int TallestPicture = 7 * 8 - 1;

// Arrow-key and page-key steps follow from the maximum by integer division: a maximum of 1000
// gives a step of 10 and a page of 100.
QSlider* speedSlider(QWidget* parent, const char* name, const char* accessibleName, int maximum) {
  auto* slider = new QSlider(Qt::Horizontal, parent);
  slider->setObjectName(name);
  slider->setAccessibleName(accessibleName);
  slider->setRange(0, maximum);
  slider->setSingleStep(maximum / 100);
  slider->setPageStep(maximum / 10);
  return slider;
}

// Fixed 28 by 20 box. With auto-fill on, its background is painted from the palette's Window
// colour, which showColours sets; without auto-fill the colour would not appear.
QFrame* swatch(QWidget* parent, const char* name, const char* accessibleName) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(name);
  frame->setAccessibleName(accessibleName);
  frame->setFrameShape(QFrame::Box);
  frame->setFixedSize(28, 20);
  frame->setAutoFillBackground(true);
  return frame;
}

// Created hidden. The constructor's button groups make each pair exclusive, but nothing here
// checks either button.
QRadioButton* hiddenOption(QWidget* parent, const char* name, const char* caption) {
  auto* option = new QRadioButton(caption, parent);
  option->setObjectName(name);
  option->hide();
  return option;
}

}  // namespace

SimulationPanel::SimulationPanel(QWidget* parent) : QGroupBox("Testbetrieb", parent) {
  setObjectName("SSPanel3");
  setAccessibleName("Testbetrieb");
  auto* layout = new QGridLayout(this);
  layout->setVerticalSpacing(3);

  Command3_ = new QPushButton("Start Simulation", this);
  Command3_->setObjectName("Command3");
  Command10_ = new QPushButton("&Stop", this);
  Command10_->setObjectName("Command10");
  Command10_->hide();
  // Start and Stop share cell (0,0) across both columns. Only one is visible at a time, so the
  // buttons swap in the same place.
  layout->addWidget(Command3_, 0, 0, 1, 2);
  layout->addWidget(Command10_, 0, 0, 1, 2);

  auto* sizeLabel = new QLabel("Darstellung", this);
  Combo5_ = new QComboBox(this);
  Combo5_->setObjectName("Combo5");
  Combo5_->setAccessibleName("Darstellung");
  sizeLabel->setBuddy(Combo5_);
  layout->addWidget(sizeLabel, 1, 0);
  layout->addWidget(Combo5_, 1, 1);

  auto* textLabel = new QLabel("Laufschrift-Geschwindigkeit", this);
  Slider1_ = speedSlider(this, "Slider1", "Laufschrift-Geschwindigkeit", textSliderMaximum);
  textLabel->setBuddy(Slider1_);
  layout->addWidget(textLabel, 2, 0, 1, 2);
  layout->addWidget(Slider1_, 3, 0, 1, 2);
  auto* effectLabel = new QLabel("Effekt-Geschwindigkeit", this);
  Slider2_ = speedSlider(this, "Slider2", "Effekt-Geschwindigkeit", effectSliderMaximum);
  effectLabel->setBuddy(Slider2_);
  layout->addWidget(effectLabel, 4, 0, 1, 2);
  layout->addWidget(Slider2_, 5, 0, 1, 2);

  SSCommand1_ = new QPushButton("LED an      ", this);
  SSCommand1_->setObjectName("SSCommand1");
  SSCommand1_->setAccessibleName("Farbe der leuchtenden LEDs");
  SSCommand2_ = new QPushButton("LED aus    ", this);
  SSCommand2_->setObjectName("SSCommand2");
  SSCommand2_->setAccessibleName("Farbe der dunklen LEDs");
  litSwatch_ = swatch(this, "pi1_0", "leuchtende LEDs");
  darkSwatch_ = swatch(this, "pi1_1", "dunkle LEDs");
  auto* colours = new QGridLayout;
  colours->addWidget(SSCommand1_, 0, 0);
  colours->addWidget(litSwatch_, 0, 1);
  colours->addWidget(SSCommand2_, 1, 0);
  colours->addWidget(darkSwatch_, 1, 1);
  layout->addLayout(colours, 6, 0, 1, 2);
  // Row 7 takes all the spare height, which keeps the controls packed at the top of the box.
  layout->setRowStretch(7, 1);

  // Every run plays the whole text as the first running text; the choices stay hidden.
  Option1_0_ = hiddenOption(this, "Option1_0", "Laufschrift 1");
  Option1_1_ = hiddenOption(this, "Option1_1", "Laufschrift 2");
  o1_ = hiddenOption(this, "o1", "gesamten Text");
  O2_ = hiddenOption(this, "O2", "markierten Text");
  // A button group is exclusive by default: checking one radio button of a pair unchecks the
  // other.
  auto* runningText = new QButtonGroup(this);
  runningText->addButton(Option1_0_);
  runningText->addButton(Option1_1_);
  auto* part = new QButtonGroup(this);
  part->addButton(o1_);
  part->addButton(O2_);

  // Parented to the panel but not added to the grid, so the layout neither places nor sizes it.
  SSPanel4_ = new ColourPalette(this);
}

// Clearing first makes each call replace the list. Each item carries its digit as user data: digit
// 3 shows "Größe 3" and reads back 3. With an empty vector the index becomes -1, so nothing is
// selected.
void SimulationPanel::offerSizes(const std::vector<int>& digits) {
  Combo5_->clear();
  for (int digit : digits) Combo5_->addItem(QString("Größe %1").arg(digit), digit);
  Combo5_->setCurrentIndex(Combo5_->count() - 1);
}

// Each swatch's palette is copied, its Window role set and written back. The Rgb parts go straight
// into QColor's 0–255 components.
void SimulationPanel::showColours(Rgb lit, Rgb dark) {
  for (auto [frame, colour] : {std::pair{litSwatch_, lit}, std::pair{darkSwatch_, dark}}) {
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, QColor(colour.r, colour.g, colour.b));
    frame->setPalette(palette);
  }
}

// repaint paints both buttons at once rather than waiting for the event loop.
void SimulationPanel::showRunning(bool running) {
  Command3_->setVisible(!running);
  Command10_->setVisible(running);
  Command3_->repaint();
  Command10_->repaint();
}

// Height is fixed to the tallest picture plus the margins, 55 + 18 = 73 pixels, so it does not
// change with the size. p1 is filled with the palette's button-text colour.
DisplayFrame::DisplayFrame(const PixelSurface& pic2, QWidget* parent) : QWidget(parent), pic2_(pic2) {
  setObjectName("p1Area");
  setFixedHeight(TallestPicture + FrameExtra);
  p1_ = new QFrame(this);
  p1_->setObjectName("p1");
  p1_->setAccessibleName("Simulierte Anzeige");
  p1_->setAutoFillBackground(true);
  QPalette palette = p1_->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::ButtonText));
  p1_->setPalette(palette);
  view_ = new LedView(pic2, p1_);
  view_->setObjectName("pic2");
  // Matches the frame's left and top inset, so the picture starts 8 pixels inside p1.
  view_->move(FrameInset, FrameInset);
}

// The view first follows the surface's new size, and then the frame is placed around it. For a
// 400-wide widget and a 200×31 picture: x = (400−200)/2 − 8 = 92, width 218, height 49. The view
// then sits at 100, centred.
void DisplayFrame::placePicture() {
  view_->surfaceResized();
  const int width = pic2_.width() + FrameExtra;
  p1_->setGeometry((this->width() - pic2_.width()) / 2 - FrameInset, 0, width, pic2_.height() + FrameExtra);
}

void DisplayFrame::resizeEvent(QResizeEvent*) { placePicture(); }

}  // namespace lumivox
