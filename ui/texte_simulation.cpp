// The editor's simulation panel: the run, the sizes, the LED colours and the stored slider positions.
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include "app/data_files.h"
#include "sim/display_size.h"
#include "sim/glyph_sources.h"
#include "sim/led_colour_choice.h"
#include "ui/texte.h"

namespace lumivox {

// The display frame, host, pacer and simulation are made in this order because each takes the one
// before it by reference. As unique_ptr members declared host, pacer, simulation, they are
// destroyed in reverse order, the simulation first.
void texte::buildSimulation(QWidget* central) {
  display_ = new DisplayFrame(canvas_.pic2, central);
  simulationHost_ = std::make_unique<SimulationHost>(context_.host, *display_->view());
  pacer_ = std::make_unique<Pacer>(*simulationHost_);
  simulation_ = std::make_unique<Simulation>(canvas_, *simulationHost_, *pacer_);

  // It uses display_ and simulation_, so it must come after they exist.
  buildExportMenu();
  connect(SSPanel3_->startButton(), &QPushButton::clicked, this, [this] { startSimulation(); });
  connect(SSPanel3_->stopButton(), &QPushButton::clicked, this, &texte::stopSimulation);
  connect(SSPanel3_->sizeList(), &QComboBox::activated, this, &texte::chooseSize);
  // Slider moves reach the simulation at once, also during a run, since holdForRun leaves the
  // sliders enabled.
  connect(SSPanel3_->textSlider(), &QSlider::valueChanged, this,
          [this](int position) { simulation_->setTextSlider(position); });
  connect(SSPanel3_->effectSlider(), &QSlider::valueChanged, this,
          [this](int position) { simulation_->setEffectSlider(position); });
  connect(SSPanel3_->litButton(), &QPushButton::clicked, this, &texte::chooseLitColour);
  connect(SSPanel3_->darkButton(), &QPushButton::clicked, this, &texte::chooseDarkColour);
  // toggled fires both when the first option is checked and when it is unchecked, so `first` is
  // the choice that gets stored.
  connect(SSPanel3_->runningTextOption(0), &QRadioButton::toggled, this, [this](bool first) {
    context_.model.storeRunningTextChoice(first);
    reportSettingsWrite();
  });
}

void texte::openSimulation() {
  canvas_.setColumnCount(context_.model.settings().simColumns);
  SSPanel3_->offerSizes(offeredSizeDigits(canvas_.columnCount()));
  // The list may offer nothing, and then chooseSize ignores the index -1.
  chooseSize(SSPanel3_->sizeList()->currentIndex());
  const LedDrawing& drawing = context_.model.ledDrawing();
  canvas_.ledOnColor = drawing.ledOnColor;
  canvas_.ledOffColor = drawing.ledOffColor;
  // The base colour is the one shown on the panel and later replaced from the palette; the lit
  // colour starts equal to it.
  canvas_.ledOnBaseColor = canvas_.ledOnColor;
  SSPanel3_->showColours(canvas_.ledOnColor, canvas_.ledOffColor);
  canvas_.anzeige_loeschen();
  display_->view()->update();

  SSPanel3_->textSlider()->setValue(context_.model.storedTextSlider(textSliderMaximum));
  SSPanel3_->effectSlider()->setValue(context_.model.storedEffectSlider(effectSliderMaximum));
  // setValue emits valueChanged only when the value changes, so the stored positions are handed to
  // the simulation here in any case.
  simulation_->setTextSlider(SSPanel3_->textSlider()->value());
  simulation_->setEffectSlider(SSPanel3_->effectSlider()->value());
  const bool first = context_.model.firstRunningTextChosen();
  // The first option is blocked so that showing the stored choice, which may uncheck it, does not
  // store the choice again and report the settings write.
  QSignalBlocker blocker(SSPanel3_->runningTextOption(0));
  SSPanel3_->runningTextOption(first ? 0 : 1)->setChecked(true);
}

void texte::closeSimulation() {
  context_.model.storeSliders(SSPanel3_->textSlider()->value(), SSPanel3_->effectSlider()->value());
  context_.model.storeLedColours(canvas_.ledOnColor, canvas_.ledOffColor);
}

void texte::loadGlyphFiles() {
  const auto shipped = shippedDirectories(QCoreApplication::applicationDirPath().toStdString());
  useGlyphFiles(canvas_, findGlyphFiles(glyphFilePlaces(context_.model.files(), shipped)));
}

RunEnd texte::startSimulation(const RunOptions& options) {
  // A second start during a run does nothing but report Stopped.
  if (simulation_->running()) return RunEnd::Stopped;
  takeEditor();
  ret_rt1(session_);
  // These checks go through the toggled handler in buildSimulation, so starting a run also stores
  // the first running-text choice.
  SSPanel3_->runningTextOption(0)->setChecked(true);
  SSPanel3_->wholeTextOption()->setChecked(true);
  loadGlyphFiles();
  RunEvents events;
  events.started = [this] {
    holdForRun(true);
    SSPanel3_->showRunning(true);
  };
  events.editorLocked = [this] { rt1_->setEnabled(false); };
  events.ended = [this] {
    SSPanel3_->showRunning(false);
    holdForRun(false);
    rt1_->setEnabled(true);
  };
  // This call returns only when the run has ended, with the events above called on the way.
  const RunEnd end = simulation_->run(session_.memory.slots(), session_.currentSlot, options, events);
  display_->view()->update();
  // A close asked for during the run is queued, so it happens after this call has returned rather
  // than inside the run.
  if (closeAfterRun_) QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
  return end;
}

void texte::stopSimulation() {
  SSPanel3_->showRunning(false);
  simulation_->stop();
}

void texte::holdForRun(bool hold) {
  if (hold) {
    // Each object's enabled state is recorded before it is disabled, so release restores it as it
    // was: an entry that was already disabled stays disabled.
    heldForRun_.clear();
    const auto keep = [this](QObject* object, bool enabled) { heldForRun_.emplace_back(object, enabled); };
    // Disabling a submenu's menuAction disables the whole submenu.
    for (QAction* action : {menus_.mainMenu, menus_.characterSet->menuAction(), menus_.graphicSet->menuAction(),
                            menus_.textMemory->menuAction(), menus_.timers}) {
      keep(action, action->isEnabled());
      action->setEnabled(false);
    }
    for (QWidget* widget : std::initializer_list<QWidget*>{SSPanel3_->sizeList(), Combo4_, SSPanel3_->litButton(),
                                                           SSPanel3_->darkButton(), SSPanel1_}) {
      keep(widget, widget->isEnabled());
      widget->setEnabled(false);
    }
    return;
  }
  for (const auto& [object, enabled] : heldForRun_) {
    // Each recorded object is either an action or a widget, so exactly one of the two casts
    // applies.
    if (auto* action = qobject_cast<QAction*>(object)) action->setEnabled(enabled);
    if (auto* widget = qobject_cast<QWidget*>(object)) widget->setEnabled(enabled);
  }
  heldForRun_.clear();
}

void texte::chooseSize(int listIndex) {
  // An index of -1 comes from an empty list or from no selection.
  if (listIndex < 0) return;
  const int digit = SSPanel3_->sizeList()->itemData(listIndex).toInt();
  // The list holds size digits from 1 up, while the canvas counts sizes from 0, so digit 3 selects
  // size 2.
  canvas_.selectSize(digit - 1);
  display_->placePicture();
}

void texte::chooseLitColour() {
  SSPanel3_->palette()->offer("Farbe PIXEL - an", [this](Rgb colour) {
    canvas_.ledOnBaseColor = colour;
    // The base keeps the palette colour as shown. The lit colour that is drawn is derived from it
    // and the current brightness level.
    canvas_.ledOnColor = chosenLitColour(colour, simulation_->state.brightnessLevel);
    SSPanel3_->showColours(canvas_.ledOnBaseColor, canvas_.ledOffColor);
    canvas_.array_refresh();
    display_->view()->update();
  });
}

void texte::chooseDarkColour() {
  SSPanel3_->palette()->offer("Farbe PIXEL - aus", [this](Rgb colour) {
    // The dark colour is used as chosen, with no brightness step.
    canvas_.ledOffColor = colour;
    SSPanel3_->showColours(canvas_.ledOnBaseColor, canvas_.ledOffColor);
    canvas_.array_refresh();
    display_->view()->update();
  });
}

}  // namespace lumivox
