// The simulation panel of the editor offscreen: starting and stopping, the controls held during a run, the
// size list, the LED colours, the stored sliders, and the picture against `lumivox-cli render`.
#include <QDir>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include "common/data_file_names.h"
#include "common/shared_texts.h"
#include "tests/support/program_fixture.h"
#include "tests/support/temp_dir.h"
#include "textmem/text_files.h"
#include "ui/texte.h"

using namespace lumivox;

namespace {

// A device path under a folder that does not exist, so these tests run with no sign attached.
const QString NoDevice = "/nonexistent/lumivox-test-device";

// The program on the missing device with its editor open; the editor is held by a QPointer, which
// turns null once the closed editor is destroyed.
struct EditorOnProgram {
  testing::Program program;
  QPointer<texte> editor;

  // The column count is written into the settings before the editor opens, so the size list and
  // the picture width are derived from it.
  explicit EditorOnProgram(int columns = 80) : program(NoDevice) {
    // The character set and the reference graphic set ship beside the test.
    const std::filesystem::path shipped = QCoreApplication::applicationDirPath().toStdString();
    // copy_file reports an error if the target already exists, unless overwrite_existing is given.
    for (const char* name : {file_names::font, file_names::referenceGraphicSet}) {
      std::filesystem::copy_file(shipped / name, program.dataDir / name,
                                 std::filesystem::copy_options::overwrite_existing);
    }
    program.start.settings.simColumns = columns;
    // Messages from starting the program are dropped, so checks for an empty list see only what
    // the editor itself reports.
    program.host.messages.clear();
    editor = program.window->openEditor();
  }
  SimulationPanel* panel() const { return editor->simulationPanel(); }
  // Sends the text as single key presses to the editor's text box, as an operator would type it.
  void type(const QString& text) const { QTest::keyClicks(editor->editor(), text); }
  // Whether the picture shows a lit LED; the running text moves pixels without the model.
  bool anyLedLit() const {
    // Compares every pixel of pic2 exactly with the current ledOnColor, so after a brightness
    // change the scaled colour is the one looked for.
    const SimCanvas& canvas = editor->canvas();
    for (int y = 0; y < canvas.pic2.height(); ++y) {
      for (int x = 0; x < canvas.pic2.width(); ++x) {
        if (canvas.pic2.pixel(x, y) == canvas.ledOnColor) return true;
      }
    }
    return false;
  }
  // Runs `during` once the running text shows something; `during` must end the run.
  RunEnd runAndThen(const std::function<void()>& during) {
    // Parented to the editor, so the timer is deleted with it even if the run never lights an LED.
    auto* poll = new QTimer(editor);
    // The timer stops itself before calling `during`, so `during` runs exactly once, on the first
    // poll that finds a lit LED.
    QObject::connect(poll, &QTimer::timeout, editor, [this, poll, during] {
      if (!anyLedLit()) return;
      poll->stop();
      during();
    });
    // Started before startSimulation, which returns only when the run has ended; the 5 ms polls
    // fire while it runs.
    poll->start(5);
    return editor->startSimulation();
  }
};

// Copies a PixelSurface into an RGB32 image pixel by pixel, keeping only the r, g and b channels,
// so it can be compared with images read from files.
QImage pictureOf(const PixelSurface& surface) {
  QImage image(surface.width(), surface.height(), QImage::Format_RGB32);
  for (int y = 0; y < surface.height(); ++y) {
    for (int x = 0; x < surface.width(); ++x) {
      const Rgb c = surface.pixel(x, y);
      image.setPixel(x, y, qRgb(c.r, c.g, c.b));
    }
  }
  return image;
}

// Where two pictures first differ, or an empty text; colour spaces and alpha do not count.
QString firstDifference(const QImage& a, const QImage& b) {
  // Scanned row by row: if pixels 5,2 and 1,3 both differ, the answer is "pixel 5,2".
  if (a.size() != b.size()) return "the sizes differ";
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      // The mask drops the alpha byte of QRgb, so an opaque and a transparent pixel of the same
      // colour count as equal.
      if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF)) return QString("pixel %1,%2").arg(x).arg(y);
    }
  }
  return {};
}

}  // namespace

class SimulationPanelTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void startShowsStopAndHoldsTheControls();
  void anEmptyEditorStartsNoRun();
  void sizeListFollowsTheColumnCount_data();
  void sizeListFollowsTheColumnCount();
  void litColourIsScaledByTheBrightness();
  void coloursAreChosenFromTheKeyboard();
  void stopKeepsThePartlyScrolledPicture();
  void slidersSurviveClosingAndReopening();
  void closingDuringARunStopsItFirst();
  void pictureEqualsTheRenderedFrame();
  void savedAnimationEqualsTheRenderedOne();
  void savedPictureIsThePictureShown();
  void anAnimationThatCannotBeSavedSaysWhy();
};

// Checks the controls during a run that is started with text both before and after a code letter,
// then checks that stopping gives them back.
void SimulationPanelTest::startShowsStopAndHoldsTheControls() {
  EditorOnProgram e;
  e.type("Hallo");
  e.editor->codePanel()->codeButton(15)->click();  // E: shoot-in, a code letter locks the editor box
  e.type("Welt");
  SimulationPanel* panel = e.panel();
  QVERIFY(panel->startButton()->isVisible());
  QVERIFY(!panel->stopButton()->isVisible());
  // Checked during the run, reported after it: a failed check must not leave the run going.
  QStringList wrong;
  bool checked = false;
  const RunEnd end = e.runAndThen([&] {
    // Failures are collected into a list rather than checked at once, so the stop click below is
    // reached whatever was found.
    if (panel->startButton()->isVisible() || !panel->stopButton()->isVisible()) wrong << "start and stop";
    for (QWidget* held : std::initializer_list<QWidget*>{panel->sizeList(), e.editor->slotChooser(), panel->litButton(),
                                                         panel->darkButton(), e.editor->codePanel(), e.editor->editor()}) {
      // The object name goes into the list, so a failure says which control was still enabled.
      if (held->isEnabled()) wrong << held->objectName();
    }
    for (QAction* held : {e.editor->menus().mainMenu, e.editor->menus().graphicSet->menuAction(),
                          e.editor->menus().textMemory->menuAction()}) {
      if (held->isEnabled()) wrong << held->text();
    }
    if (!panel->textSlider()->isEnabled() || !panel->effectSlider()->isEnabled()) wrong << "sliders";
    // Without this flag an empty failure list would also pass when `during` never ran.
    checked = true;
    // Stopping from the button is what makes the run end with RunEnd::Stopped.
    panel->stopButton()->click();
  });
  QCOMPARE(wrong, QStringList{});
  QVERIFY(checked);
  QCOMPARE(end, RunEnd::Stopped);
  QVERIFY(panel->startButton()->isVisible());
  QVERIFY(!panel->stopButton()->isVisible());
  for (QWidget* released : std::initializer_list<QWidget*>{panel->sizeList(), e.editor->slotChooser(),
                                                           e.editor->codePanel(), e.editor->editor()}) {
    QVERIFY(released->isEnabled());
  }
  QVERIFY(e.editor->menus().textMemory->menuAction()->isEnabled());
  // The character set menu stays disabled after the run, while the text memory menu is enabled
  // again.
  QVERIFY(!e.editor->menus().characterSet->isEnabled());
  // Every run plays with the first running text, which is stored at once.
  QCOMPARE(e.program.start.settingsFile.readNumber(SettingsFile::runningTextRecord), 48);
}

// With nothing typed, startSimulation returns EmptyText at once, shows no message and leaves the
// menus usable.
void SimulationPanelTest::anEmptyEditorStartsNoRun() {
  EditorOnProgram e;
  QCOMPARE(e.editor->startSimulation(), RunEnd::EmptyText);
  QVERIFY(e.panel()->startButton()->isVisible());
  QVERIFY(e.editor->menus().mainMenu->isEnabled());
  QVERIFY(e.program.host.messages.empty());
}

// Boundaries of the size list: 129 columns allow one size, 128 two and 96 three.
void SimulationPanelTest::sizeListFollowsTheColumnCount_data() {
  QTest::addColumn<int>("columns");
  QTest::addColumn<QStringList>("entries");
  QTest::newRow("129") << 129 << QStringList{"Größe 1"};
  QTest::newRow("128") << 128 << QStringList{"Größe 1", "Größe 2"};
  QTest::newRow("96") << 96 << QStringList{"Größe 1", "Größe 2", "Größe 3"};
}

void SimulationPanelTest::sizeListFollowsTheColumnCount() {
  QFETCH(int, columns);
  QFETCH(QStringList, entries);
  EditorOnProgram e(columns);
  QComboBox* list = e.panel()->sizeList();
  QStringList shown;
  for (int i = 0; i < list->count(); ++i) shown << list->itemText(i);
  QCOMPARE(shown, entries);
  // The last, i.e. largest listed, size is preselected.
  QCOMPARE(list->currentIndex(), entries.size() - 1);
  // The picture has the size of the last entry: 4, 6 or 8 pixels per LED.
  const int pitch = 2 + 2 * static_cast<int>(entries.size());
  // With pitch = 2 + 2 × entries: 129 × 4 = 516, 128 × 6 = 768 and 96 × 8 = 768 pixels for both
  // the picture and the view.
  QCOMPARE(e.editor->canvas().pic2.width(), columns * pitch);
  QCOMPARE(e.editor->displayFrame()->view()->width(), columns * pitch);
}

// Cell 12 of the palette gives pure red for the lit colour; a later choice made after a run at
// brightness index 3 stores red 153, while the unscaled 255 is kept in ledOnBaseColor.
void SimulationPanelTest::litColourIsScaledByTheBrightness() {
  EditorOnProgram e;
  ColourPalette* palette = e.panel()->palette();
  e.panel()->litButton()->click();
  QVERIFY(palette->isVisible());
  QCOMPARE(palette->caption()->text(), QString("Farbe PIXEL - an"));
  QTest::mouseClick(palette, Qt::LeftButton, {}, palette->cellRect(12).center());
  QVERIFY(!palette->isVisible());
  QCOMPARE(e.editor->canvas().ledOnColor, (Rgb{255, 0, 0}));

  // A run that ends at brightness 3 leaves it for the next choice.
  e.editor->codePanel()->codeButton(2)->click();  // U
  e.editor->codePanel()->brightnessList()->setCurrentIndex(3);
  // setCurrentIndex alone does not emit activated, so the signal is emitted by hand as an
  // operator's choice would.
  Q_EMIT e.editor->codePanel()->brightnessList()->activated(3);
  e.type("abc");
  // One pass ends the run by itself with PassesDone, with no stop click needed.
  QCOMPARE(e.editor->startSimulation({1}), RunEnd::PassesDone);
  e.panel()->litButton()->click();
  QTest::mouseClick(palette, Qt::LeftButton, {}, palette->cellRect(12).center());
  QCOMPARE(e.editor->canvas().ledOnColor, (Rgb{153, 0, 0}));
  QCOMPARE(e.editor->canvas().ledOnBaseColor, (Rgb{255, 0, 0}));

  e.panel()->darkButton()->click();
  QCOMPARE(palette->caption()->text(), QString("Farbe PIXEL - aus"));
  // Cell 1 chosen for the dark colour gives dark blue, 0, 0, 128.
  QTest::mouseClick(palette, Qt::LeftButton, {}, palette->cellRect(1).center());
  QCOMPARE(e.editor->canvas().ledOffColor, (Rgb{0, 0, 128}));
}

void SimulationPanelTest::coloursAreChosenFromTheKeyboard() {
  EditorOnProgram e;
  ColourPalette* palette = e.panel()->palette();
  e.panel()->darkButton()->click();
  QCOMPARE(palette->keyboardCell(), 0);
  // Down along the left column to cell 4, over to the right column, past its top edge and back down.
  for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right,
                            Qt::Key_Up, Qt::Key_Down}) {
    QTest::keyClick(palette, key);
  }
  // The description announces the cell number and its colour values, so the keyboard position can
  // be heard.
  QCOMPARE(palette->keyboardCell(), 12);
  QCOMPARE(palette->accessibleDescription(), QString("Feld 12: Rot 255, Grün 0, Blau 0"));
  // Return takes the cell's colour and closes the palette.
  QTest::keyClick(palette, Qt::Key_Return);
  QVERIFY(!palette->isVisible());
  QCOMPARE(e.editor->canvas().ledOffColor, (Rgb{255, 0, 0}));

  // Every offer starts at cell 0; Escape keeps the colour.
  e.panel()->darkButton()->click();
  // The palette starts again at cell 0 even though the previous offer ended at cell 12.
  QCOMPARE(palette->keyboardCell(), 0);
  QTest::keyClick(palette, Qt::Key_Down);
  QTest::keyClick(palette, Qt::Key_Escape);
  QVERIFY(!palette->isVisible());
  QCOMPARE(e.editor->canvas().ledOffColor, (Rgb{255, 0, 0}));
}

// The picture is captured right after the stop click inside the run, then again after pending
// events have run; both must match.
void SimulationPanelTest::stopKeepsThePartlyScrolledPicture() {
  EditorOnProgram e;
  e.type("Ein langer Text, der lange laeuft");
  QImage atStop;
  e.runAndThen([&] {
    e.panel()->stopButton()->click();
    atStop = pictureOf(e.editor->canvas().pic2);
  });
  // Makes sure stopping did not blank the picture.
  QVERIFY(e.anyLedLit());
  QCoreApplication::processEvents();
  QCOMPARE(pictureOf(e.editor->canvas().pic2), atStop);
}

// Slider values must be stored when the editor closes and shown again by a new editor.
void SimulationPanelTest::slidersSurviveClosingAndReopening() {
  EditorOnProgram e;
  e.panel()->textSlider()->setValue(12345);
  e.panel()->effectSlider()->setValue(234567);
  e.editor->close();
  // QTRY keeps processing events until the closed editor has been destroyed, which the QPointer
  // shows as null.
  QTRY_VERIFY(e.editor.isNull());
  // The text slider's value lands in the first slider record of the settings file.
  QCOMPARE(e.program.start.settingsFile.readNumber(SettingsFile::firstSliderRecord), 12345);
  e.editor = e.program.window->openEditor();
  QCOMPARE(e.panel()->textSlider()->value(), 12345);
  QCOMPARE(e.panel()->effectSlider()->value(), 234567);
}

// Closing the editor during a run must first end the run, with Stopped, then store the typed text
// into text memory 0 and enable the main window again.
void SimulationPanelTest::closingDuringARunStopsItFirst() {
  EditorOnProgram e;
  e.type("Abschied");
  const RunEnd end = e.runAndThen([&] { e.editor->close(); });
  QCOMPARE(end, RunEnd::Stopped);
  QTRY_VERIFY(e.editor.isNull());
  QCOMPARE(readTeRet(e.program.dataDir)[0], (Bytes{'A', 'b', 's', 'c', 'h', 'i', 'e', 'd'}));
  QVERIFY(e.program.window->isEnabled());
}

void SimulationPanelTest::pictureEqualsTheRenderedFrame() {
  // The editor and the command line tool share the data directory, so both use the same character
  // set and reference graphic set.
  EditorOnProgram e(80);
  // Shoot-in, then running text: the picture at the end of one pass does not depend on the clock.
  e.editor->codePanel()->codeButton(15)->click();
  e.type("Hallo");
  e.editor->codePanel()->codeButton(4)->click();
  e.type(" Welt");
  QCOMPARE(e.editor->startSimulation({1}), RunEnd::PassesDone);
  const QImage shown = pictureOf(e.editor->canvas().pic2);

  QTemporaryDir out;
  const QString textFile = out.filePath("probe.tsp");
  Slots slots;
  slots[0] = e.editor->session().memory.slot(0);
  // Success is a false result here, hence the negation.
  QVERIFY(!writeTextMemoryFile(textFile.toStdString(), slots));
  QProcess render;
  render.start(LUMIVOX_CLI_PATH, {"--data-dir", QString::fromStdString(e.program.dataDir.string()), "render", textFile,
                                  "--columns", "80", "--passes", "1", "--out", out.filePath("frames")});
  // waitForFinished returns false if the tool is still running after 60 s.
  QVERIFY(render.waitForFinished(60000));
  QCOMPARE(render.exitCode(), 0);
  // Sorted by name; the last name is taken as the frame at the end of the single pass.
  const QStringList frames = QDir(out.filePath("frames")).entryList({"*.png"}, QDir::Files, QDir::Name);
  QVERIFY(!frames.isEmpty());
  // Converted to RGB32 so that pixel values compare the same way as those from pictureOf.
  const QImage rendered = QImage(out.filePath("frames/" + frames.last())).convertToFormat(QImage::Format_RGB32);
  QCOMPARE(rendered.size(), shown.size());
  QCOMPARE(firstDifference(rendered, shown), QString());
}

// The animation saved from the editor after a run must equal, byte for byte, the one the command
// line tool renders from the same slot with the same size and both speeds.
void SimulationPanelTest::savedAnimationEqualsTheRenderedOne() {
  EditorOnProgram e(80);
  e.editor->codePanel()->codeButton(11)->click();  // N: unfold
  e.type("Hallo");
  e.panel()->textSlider()->setValue(15000);
  e.panel()->effectSlider()->setValue(200000);
  QTemporaryDir out;
  const std::string saved = out.filePath("saved.gif").toStdString();
  // Refused while a run is going, which it must not disturb.
  bool refusedDuringRun = false;
  e.runAndThen([&] {
    // Counts as refused only if saving fails and no file has been created.
    refusedDuringRun = !e.editor->saveAnimation(saved) && !std::filesystem::exists(saved);
    e.panel()->stopButton()->click();
  });
  QVERIFY(refusedDuringRun);
  QVERIFY(e.editor->saveAnimation(saved));

  Slots slots;
  slots[0] = e.editor->session().memory.slot(0);
  const QString textFile = out.filePath("probe.tsp");
  QVERIFY(!writeTextMemoryFile(textFile.toStdString(), slots));
  QProcess render;
  render.start(LUMIVOX_CLI_PATH, {"--data-dir", QString::fromStdString(e.program.dataDir.string()), "render", textFile,
                                  "--columns", "80", "--size", "3", "--speed-text", "15000", "--speed-effect", "200000",
                                  "--passes", "1", "--out", out.filePath("rendered.gif")});
  QVERIFY(render.waitForFinished(60000));
  QCOMPARE(render.exitCode(), 0);
  const Bytes fromMenu = testing::readBytes(saved);
  // More than 100 bytes shows that a real animation was written, not an almost empty file.
  QVERIFY(fromMenu.size() > 100);
  QVERIFY(fromMenu == testing::readBytes(out.filePath("rendered.gif").toStdString()));
}

// Saves the picture as PNG and compares it with pic2; a path in a missing folder must fail and
// give exactly one message.
void SimulationPanelTest::savedPictureIsThePictureShown() {
  EditorOnProgram e(80);
  e.type("Bild");
  QCOMPARE(e.editor->startSimulation({1}), RunEnd::PassesDone);
  QTemporaryDir out;
  const QString file = out.filePath("bild.png");
  QVERIFY(e.editor->savePicture(file.toStdString()));
  QCOMPARE(firstDifference(QImage(file), pictureOf(e.editor->canvas().pic2)), QString());
  QVERIFY(!e.editor->savePicture("/nonexistent/folder/bild.png"));
  QCOMPARE(e.program.host.messages.size(), std::size_t(1));
}

void SimulationPanelTest::anAnimationThatCannotBeSavedSaysWhy() {
  EditorOnProgram e(80);
  // RecordingHost records title and text joined by "|", so every expected message starts with the
  // error title and that separator.
  const std::string title = std::string(shared_texts::errorTitle) + "|";
  QTemporaryDir out;
  // Nothing typed yet: text memory 0 is empty, which is the first message.
  QVERIFY(!e.editor->saveAnimation(out.filePath("leer.gif").toStdString()));
  e.type("Hallo");
  // With text present, the path in a missing folder gives the second message.
  QVERIFY(!e.editor->saveAnimation("/nonexistent/folder/lauf.gif"));
  const std::vector<std::string> expected = {
      title + "Die Animation konnte nicht gespeichert werden: Der Textspeicher 0 ist leer",
      title + "Die Animation konnte nicht gespeichert werden: Die Datei /nonexistent/folder/lauf.gif kann nicht "
              "geschrieben werden !"};
  QCOMPARE(e.program.host.messages, expected);
}

// Creates the application object and runs every private slot as a test.
QTEST_MAIN(SimulationPanelTest)
#include "simulation_panel_test.moc"
