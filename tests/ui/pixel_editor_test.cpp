// The pixel editor Gs offscreen: opening over the editor, loading from the active file, painting with both
// buttons, taking over into a thumbnail, saving through the save dialog with its refusal, the carried-over
// bytes and the question of the active set, leaving with its warning, undo and redo, and, against
// lumivox-emu, sending a drawn set.
#include <QApplication>
#include <QPointer>
#include <QAccessible>
#include <QtTest>
#include <functional>

#include "common/data_file_names.h"
#include "graphics/graphic_set_file.h"
#include "tests/support/temp_dir.h"
#include "tests/support/emulator_process.h"
#include "tests/support/program_fixture.h"
#include "textmem/memory_image.h"
#include "ui/gs.h"
#include "ui/save_as.h"
#include "ui/texte.h"

using namespace lumivox;

namespace {

// A device path that cannot exist, so the program starts without a sign unless a test passes an
// emulator device instead.
const QString NoDevice = "/nonexistent/lumivox-test-device";
// Yellow marks a lit LED in grid cells and thumbnails, and DarkBlue an unlit one. cellLit warns
// about any third colour.
const QColor Yellow(255, 255, 0);
const QColor DarkBlue(0, 0, 128);
const std::string ProtectedMessage =
    "Urheberschutz|Diese Datei ist das Herstelleroriginal und nicht veränderbar !\r\nSpeichern Sie die Datei unter "
    "einen anderen Namen ab";
const std::string LeaveWarning = "W a r n u n g !|Die Grafikzeichen wurden geändert, aber nicht gespeichert! Speichern ?";

// Builds the question asked after a save under a name other than the active file's, with the name
// inserted as given.
std::string activeQuestion(const std::string& name) {
  return " Änderung aktivieren !|Soll die Datei " + name + ".dgs aktiver Grafiksatz sein ?";
}

// Bytes that differ from their neighbours, so a shifted or lost range shows.
Bytes numbered(std::size_t size, std::uint8_t seed) {
  Bytes bytes(size);
  // Each byte is i * 37 + seed cut to 8 bits; with seed 9 the bytes start 9, 46, 83, 120.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 37 + seed);
  return bytes;
}

// An active set file: the marker, 32 dark characters of width 8 but for the given row bytes, and a tail.
Bytes setFile(std::initializer_list<std::tuple<int, int, std::uint8_t>> rows, const Bytes& tail) {
  GraphicSet set;
  // Every character is first replaced by an empty one, so only the listed rows carry lit pixels.
  for (std::size_t g = 0; g < GraphicSet::characterCount; ++g) set.setCharacter(g, {});
  for (const auto& [g, r, byte] : rows) {
    // Row r of character g becomes the given byte; for example, {3, 0, 0x81} lights columns 0 and
    // 7 of row 0 of character 3.
    GraphicCharacter character = set.character(static_cast<std::size_t>(g));
    character.rows[static_cast<std::size_t>(r)] = byte;
    set.setCharacter(static_cast<std::size_t>(g), character);
  }
  Bytes file = tail;
  // After 260 zero bytes are inserted, the tail starts at byte 260. The set placed afterwards lies
  // before it, at the offsets the tests check, such as 21, 46 and 67.
  file.insert(file.begin(), 260, 0);
  placeGraphicSet(file, set);
  return file;
}

// The program with the editor open and the pixel editor opened from its menu entry, on an active set file
// written by the test.
struct PixelEditor {
  testing::Program program;
  QPointer<texte> editor;
  QPointer<Gs> window;
  // The tail is numbered(104, 9), so the file is 364 bytes long and each byte from 260 on differs
  // from its neighbours.
  Bytes activeBytes = setFile({{3, 0, 0x81}, {5, 1, 0x01}}, numbered(104, 9));

  // The active file is written before the editor and the pixel editor are opened, so both read the
  // test's set.
  explicit PixelEditor(const QString& device = NoDevice) : program(device) {
    testing::writeBytes(activeFile(), activeBytes);
    editor = program.window->openEditor();
    open();
  }
  // Queued answers are cleared before the pixel editor is closed and deleted. The editor is closed
  // last.
  ~PixelEditor() {
    if (window) {
      program.host.answers.clear();
      window->close();
      delete window;
    }
    if (editor) editor->close();
  }
  PixelEditor(const PixelEditor&) = delete;
  PixelEditor& operator=(const PixelEditor&) = delete;

  void open() {
    // Messages are cleared on every open, so a test sees only what the pixel editor itself
    // reports.
    program.host.messages.clear();
    editor->menus().graphicEdit->trigger();
    // The pixel editor is looked for among the visible top-level widgets.
    window = findChildWindow();
    QVERIFY(window);
    window->activateWindow();
    // The keyboard tests need the window to be active before any key is sent.
    QVERIFY(QTest::qWaitForWindowActive(window));
  }
  static Gs* findChildWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* gs = qobject_cast<Gs*>(w); gs && gs->isVisible()) return gs;
    }
    return nullptr;
  }
  std::filesystem::path activeFile() const { return program.start.files.graphicFile(); }
  std::filesystem::path file(const std::string& name) const { return program.dataDir / name; }

  QPoint cellCentre(int index) const { return window->grid()->cell(index)->geometry().center(); }
  void mouse(QEvent::Type type, int index, Qt::MouseButton button, Qt::MouseButtons held) const {
    const QPoint at = cellCentre(index);
    QMouseEvent event(type, at, window->grid()->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(window->grid(), &event);
  }
  // One stroke: pressed on the first cell, dragged over the others, released on the last.
  void stroke(std::initializer_list<int> cells, Qt::MouseButton button) const {
    // The press carries the button both as the event's button and as held. Each move carries no
    // button but keeps it held, and the release reverses this. The first cell gets a move as well,
    // so stroke({16, 17}) sends press 16, move 16, move 17 and release 17.
    const int first = *cells.begin();
    mouse(QEvent::MouseButtonPress, first, button, button);
    for (const int index : cells) mouse(QEvent::MouseMove, index, Qt::NoButton, button);
    mouse(QEvent::MouseButtonRelease, *(cells.end() - 1), button, Qt::NoButton);
  }
  bool cellLit(int index) const {
    const QColor colour = window->grid()->cell(index)->palette().color(QPalette::Window);
    // A colour other than the two expected ones draws a warning and counts as unlit.
    if (colour != Yellow && colour != DarkBlue) qWarning("cell %d has neither colour", index);
    return colour == Yellow;
  }
  // Cells 0 to 55 as a string of 1 (lit) and 0.
  QString gridPattern() const {
    QString pattern;
    // Index i is cell (i % 8, i / 8), so the string reads the seven grid rows one after another,
    // eight characters each.
    for (int i = 0; i < PixelGrid::cellCount; ++i) pattern += cellLit(i) ? '1' : '0';
    return pattern;
  }
  // Reads pixel (c, r) of thumbnail n as the save does: the picture pixel (8c + 1, 8r + 1).
  bool thumbnailLit(int n, int c, int r) const {
    // Each LED takes 8 by 8 picture pixels, so a 64 by 56 thumbnail holds 8 columns and 7 rows.
    // Pixel (8c + 1, 8r + 1) lies inside LED (c, r); for example, LED (7, 1) is read at (57, 9).
    return QColor(window->tile(n)->image().pixel(8 * c + 1, 8 * r + 1)) == Yellow;
  }
  void clickTile(int n) const { QTest::mouseClick(window->tile(n), Qt::LeftButton); }
  void leave() const { window->leaveButton()->click(); }

  // Runs the save dialog of "&Grafiksatz speichern": `inDialog` acts on it while it is open; a dialog still
  // open afterwards is cancelled.
  void saveThroughDialog(const std::function<void(save_as&)>& inDialog, QPushButton* opener = nullptr) {
    // The click below, or a click on opener such as the leave button, starts the dialog's modal
    // loop, and the timer fires inside it. With window as context, the lambda is dropped if the
    // pixel editor is gone, which leaves seen false.
    bool seen = false;
    QTimer::singleShot(0, window, [&] {
      auto* dialog = qobject_cast<save_as*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      seen = true;
      QVERIFY2(!window->isEnabled(), "the pixel editor is disabled while its dialog is open");
      QCOMPARE(dialog->directory(), program.start.files.graphicDir);
      inDialog(*dialog);
      // A dialog left open would keep the click from returning, so it is cancelled here.
      if (dialog->isVisible()) dialog->cancelButton()->click();
    });
    (opener ? opener : window->saveButton())->click();
    // seen is checked here because a failed check inside the lambda only leaves the lambda.
    QVERIFY(seen);
  }
  static void enterName(save_as& dialog, const QString& name) {
    // The field is cleared first, so a second call after a refusal does not append to the earlier
    // name.
    dialog.nameField()->clear();
    QTest::keyClicks(dialog.nameField(), name);
    dialog.actionButton()->click();
  }

  // Character 0 with one LED drawn and taken over, so the set has unsaved changes.
  void takeOverAStroke() const {
    stroke({0}, Qt::LeftButton);
    window->takeOverButton()->click();
  }
  std::filesystem::path otherDir() const { return program.dataDir / "sets"; }
  // Draws into character 0, saves the set as "neu" in otherDir() and answers the question whether it becomes
  // the active set; checks the question and the saved file, which keeps the active file's tail.
  void saveDrawnCharacterElsewhere(bool makeActive) {
    // The directory must exist before the dialog can change into it.
    std::filesystem::create_directory(otherDir());
    clickTile(0);
    stroke({0, 1}, Qt::LeftButton);
    window->takeOverButton()->click();
    // The single queued answer is taken by the question whether the saved set becomes active.
    program.host.answers = {makeActive};
    saveThroughDialog([&](save_as& dialog) {
      QVERIFY(dialog.changeDirectory(otherDir()));
      enterName(dialog, "neu");
    });
    QCOMPARE(program.host.messages, std::vector<std::string>{activeQuestion("neu")});
    const Bytes saved = testing::readBytes(otherDir() / "neu.dgr");
    // From byte 260 on, the saved file carries the active file's bytes, untouched by the drawing.
    QVERIFY(Bytes(saved.begin() + 260, saved.end()) == Bytes(activeBytes.begin() + 260, activeBytes.end()));
  }
};

}  // namespace

class PixelEditorTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void opensOverTheDisabledEditor();
  void controlsAreNamedAndPlaced();
  void thumbnailsAndGridShowTheActiveFile();
  void paintingFollowsTheButtonsWhileDragging();
  void takingOverLightsTheThumbnailAndSavingWritesTheRow();
  void aThumbnailClickLoadsFromTheFileNotFromTheThumbnail();
  void theProtectedNameIsRefusedOnlyInItsExactCase();
  void savingOverTheActiveFileAsksNothingAndKeepsIt();
  void savingElsewhereAndAnsweringYesMakesThatSetActive();
  void savingElsewhereAndAnsweringNoKeepsTheActiveSet();
  void anUnwritableFileIsReportedAndTheWorkStays();
  void leavingWithChangesAndYesOpensTheSaveDialogAndStays();
  void leavingWithChangesAndNoDiscardsThem();
  void closingRedrawsTheEditorsThumbnailsFromTheActiveFile();
  void undoAndRedoGoStrokeByStroke();
  void theKeyboardPaintsAndChooses();
  void aDrawnSetReachesTheDisplay();
};

void PixelEditorTest::opensOverTheDisabledEditor() {
  PixelEditor p;
  QCOMPARE(p.window->windowTitle(),
           "in Bearbeitung : " + QString::fromStdString(p.program.start.files.graphicDir.string()));
  QVERIFY(!p.editor->isEnabled());
  QVERIFY(p.window->isEnabled());
  // The pixel editor takes the main window's geometry and shows no close, minimise or maximise
  // button.
  QCOMPARE(p.window->geometry(), p.program.window->geometry());
  const Qt::WindowFlags flags = p.window->windowFlags();
  QVERIFY(!(flags & Qt::WindowCloseButtonHint));
  QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
  QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
  QCOMPARE(p.window->heading(0)->text(), QString("alle Grafikzeichen"));
  QCOMPARE(p.window->heading(1)->text(), QString("In Berabeitung Nr.: 0"));
  QCOMPARE(p.window->takeOverButton()->text(), QString("&Grafik übernehmen"));
  QCOMPARE(p.window->saveButton()->text(), QString("&Grafiksatz speichern"));
  QCOMPARE(p.window->leaveButton()->text(), QString("&Zum Edit-Menü"));
  QVERIFY(!p.window->graphicsModified());
  p.leave();
  // Leaving destroys the window and re-enables the editor. With nothing changed, no warning is
  // shown.
  QTRY_VERIFY(p.window.isNull());
  QVERIFY(p.editor->isEnabled());
  QVERIFY(p.program.host.messages.empty());
}

void PixelEditorTest::controlsAreNamedAndPlaced() {
  PixelEditor p;
  // Each named control must exist and carry a non-empty accessible name. These are the five fixed
  // names, the 32 thumbnails PX_0 to PX_31 and the 56 grid cells PX2_0 to PX2_55.
  QStringList names{"SSPanel1_0", "SSPanel1_1", "Command1", "Command2", "Command3"};
  for (int n = 0; n < 32; ++n) names << QString("PX_%1").arg(n);
  for (int i = 0; i < 56; ++i) names << QString("PX2_%1").arg(i);
  for (const QString& name : names) {
    auto* control = p.window->findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable(name));
    QVERIFY2(!QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).isEmpty(), qPrintable(name));
  }
  // The heading over the grid reads as it stands, with the character's number.
  QCOMPARE(QAccessible::queryAccessibleInterface(p.window->heading(1))->text(QAccessible::Name),
           QString("In Berabeitung Nr.: 0"));
  QCOMPARE(p.window->tile(0)->toolTip(), QString(" Bildnr.: 0 "));
  QCOMPARE(p.window->tile(31)->toolTip(), QString(" Bildnr.: 31 "));
  // Four columns and eight rows of thumbnails; eight columns and seven rows of touching grid cells.
  const QPoint tile0 = p.window->tile(0)->pos();
  for (int n = 0; n < 32; ++n) {
    const QPoint at = p.window->tile(n)->pos();
    // Thumbnail n lies in column n % 4 and row n / 4, so tile 5 is in column 1, row 1.
    QCOMPARE(at.x() > tile0.x(), n % 4 > 0);
    QCOMPARE(at.y() > tile0.y(), n / 4 > 0);
    // The thumbnails touch; the blue lines between their pixels come from the thumbnails themselves.
    if (n % 4 > 0) QCOMPARE(at.x(), p.window->tile(n - 1)->geometry().right() + 1);
    if (n >= 4) QCOMPARE(at.y(), p.window->tile(n - 4)->geometry().bottom() + 1);
  }
  for (int i = 0; i < 56; ++i) {
    const QRect cell = p.window->grid()->cell(i)->geometry();
    // Cell i sits at column i % 8 and row i / 8 with no gap, so cell 27 is at (3 * width, 3 *
    // height).
    QCOMPARE(cell.topLeft(), QPoint(i % 8 * cell.width(), i / 8 * cell.height()));
  }
  QCOMPARE(p.window->tile(0)->size(), QSize(64, 56));
}

void PixelEditorTest::thumbnailsAndGridShowTheActiveFile() {
  PixelEditor p;
  // Character 3 row 0 is 0x81: pixels (0, 0) and (7, 0); character 5 row 1 is 0x01: pixel (7, 1).
  for (int c = 0; c < 8; ++c) QCOMPARE(p.thumbnailLit(3, c, 0), c == 0 || c == 7);
  QVERIFY(!p.thumbnailLit(3, 0, 1));
  QVERIFY(p.thumbnailLit(5, 7, 1));
  // The picture as it is drawn on the screen: the square and its gaps on blue.
  const QImage shown = p.window->tile(3)->grab().toImage();
  QCOMPARE(QColor(shown.pixel(0, 0)), Yellow);
  QCOMPARE(QColor(shown.pixel(6, 6)), Yellow);
  QCOMPARE(QColor(shown.pixel(7, 3)), QColor(0, 0, 192));
  QCOMPARE(QColor(shown.pixel(9, 1)), DarkBlue);
  // The grid starts on character 0, which is empty. Clicking thumbnail 3 loads its row-0 byte 0x81
  // as cells 0 and 7.
  QCOMPARE(p.gridPattern(), QString(56, '0'));
  p.clickTile(3);
  QCOMPARE(p.window->heading(1)->text(), QString("In Berabeitung Nr.: 3"));
  QCOMPARE(p.gridPattern(), "10000001" + QString(48, '0'));
}

void PixelEditorTest::paintingFollowsTheButtonsWhileDragging() {
  PixelEditor p;
  p.stroke({8}, Qt::LeftButton);
  QVERIFY(p.cellLit(8));
  // The left stroke lights cells 16 to 19 (row 2, columns 0 to 3) and cell 27 (row 3, column 3).
  // The right stroke then clears cells 19 and 18.
  p.stroke({16, 17, 18, 19, 27}, Qt::LeftButton);
  QCOMPARE(p.gridPattern().mid(16, 16), QString("1111000000010000"));
  p.stroke({19, 18}, Qt::RightButton);
  QCOMPARE(p.gridPattern().mid(16, 8), QString("11000000"));
  // Another button changes nothing; a move without a button paints nothing.
  p.stroke({0, 1}, Qt::MiddleButton);
  p.mouse(QEvent::MouseMove, 2, Qt::NoButton, Qt::NoButton);
  QCOMPARE(p.gridPattern().left(8), QString("00000000"));
  // Painting alone is no change of the set.
  QVERIFY(!p.window->graphicsModified());
  // Cell 8 was painted, yet thumbnail 0 still shows LED (0, 1) dark until the grid is taken over.
  QVERIFY(!p.thumbnailLit(0, 0, 1));
}

void PixelEditorTest::takingOverLightsTheThumbnailAndSavingWritesTheRow() {
  PixelEditor p;
  // Character 5 already has row 1 set to 0x01. Painting cell 8 (row 1, column 0) adds 0x80, so
  // after the take-over row 1 is 0x81.
  p.clickTile(5);
  p.stroke({8}, Qt::LeftButton);
  QVERIFY(!p.thumbnailLit(5, 0, 1));
  p.window->takeOverButton()->click();
  QVERIFY(p.thumbnailLit(5, 0, 1));
  QVERIFY(p.thumbnailLit(5, 7, 1));
  QVERIFY(p.window->graphicsModified());
  p.program.host.answers = {false};
  p.saveThroughDialog([](save_as& dialog) { PixelEditor::enterName(dialog, "probe"); });
  QCOMPARE(p.program.host.messages, std::vector<std::string>{activeQuestion("probe")});
  const Bytes saved = testing::readBytes(p.file("probe.dgr"));
  QCOMPARE(saved.size(), p.activeBytes.size());
  // The tests place row r of character g at offset 4 + 8g + 1 + r, so row 1 of character 5 is byte
  // 4 + 40 + 2 = 46.
  QCOMPARE(saved[46], std::uint8_t(0x81));
  // Everything else as in the active file, the bytes from 260 on included.
  Bytes expected = p.activeBytes;
  expected[46] = 0x81;
  QVERIFY(saved == expected);
  QVERIFY(!p.window->graphicsModified());
  // Answering no leaves the active set's name unchanged.
  QCOMPARE(p.program.start.files.graphicName, std::string(file_names::activeGraphicSet));
}

void PixelEditorTest::aThumbnailClickLoadsFromTheFileNotFromTheThumbnail() {
  PixelEditor p;
  p.clickTile(5);
  p.stroke({8}, Qt::LeftButton);
  p.window->takeOverButton()->click();
  // Thumbnail 5 now shows the taken-over row, but the file still holds the old one.
  p.clickTile(1);
  QCOMPARE(p.gridPattern(), QString(56, '0'));
  p.clickTile(5);
  QCOMPARE(p.window->heading(1)->text(), QString("In Berabeitung Nr.: 5"));
  // Reloading character 5 reads row 1 from the file as 0x01, so cell 15 is lit and cell 8 is not.
  // The thumbnail keeps 0x81 until the next take-over.
  QVERIFY(!p.cellLit(8));
  QVERIFY(p.cellLit(15));
  QVERIFY(p.thumbnailLit(5, 0, 1));
  // Taking over what the grid now shows puts the file's character back into the thumbnail.
  p.window->takeOverButton()->click();
  QVERIFY(!p.thumbnailLit(5, 0, 1));
}

void PixelEditorTest::theProtectedNameIsRefusedOnlyInItsExactCase() {
  PixelEditor p;
  p.clickTile(2);
  p.stroke({0}, Qt::LeftButton);
  p.window->takeOverButton()->click();
  p.program.host.answers = {false};
  bool refusedStaysOpen = false;
  p.saveThroughDialog([&](save_as& dialog) {
    // "VA2000" is refused with the protected message, and the dialog stays open with nothing
    // written. The lower-case "va2000" is then accepted.
    PixelEditor::enterName(dialog, "VA2000");
    refusedStaysOpen = dialog.isVisible();
    QVERIFY(testing::readBytes(p.activeFile()) == p.activeBytes);
    QVERIFY(p.window->graphicsModified());
    PixelEditor::enterName(dialog, "va2000");
  });
  QVERIFY(refusedStaysOpen);
  QCOMPARE(p.program.host.messages, (std::vector<std::string>{ProtectedMessage, activeQuestion("va2000")}));
  const Bytes saved = testing::readBytes(p.file("va2000.dgr"));
  QVERIFY(saved.size() > 20);
  // Row 0 of character 2, at 4 + 16 + 1 = 21, holds 0x80 from cell 0.
  QCOMPARE(saved[4 + 16 + 1], std::uint8_t(0x80));
  QVERIFY(!p.window->graphicsModified());
}

void PixelEditorTest::savingOverTheActiveFileAsksNothingAndKeepsIt() {
  PixelEditor p;
  p.leave();
  QTRY_VERIFY(p.window.isNull());
  testing::writeBytes(p.file("mein.dgr"), p.activeBytes);
  // Opening mein.dgr through the editor makes it the set that is then saved over under its own
  // name, which asks no question.
  p.editor->openGraphicFile(p.file("mein.dgr"));
  const QString label = p.editor->fileLabel(1)->text();
  p.open();
  p.clickTile(7);
  p.stroke({55}, Qt::LeftButton);
  p.window->takeOverButton()->click();
  p.saveThroughDialog([](save_as& dialog) { PixelEditor::enterName(dialog, "mein"); });
  QCOMPARE(p.program.host.messages, std::vector<std::string>{});
  QCOMPARE(p.program.start.files.graphicName, std::string("mein.dgr"));
  QCOMPARE(p.editor->fileLabel(1)->text(), label);
  Bytes expected = p.activeBytes;
  // Cell 55 is row 6, column 7, bit 0x01, so row 6 of character 7 lands at 4 + 56 + 1 + 6 = 67.
  expected[4 + 56 + 7] = 0x01;
  QVERIFY(testing::readBytes(p.file("mein.dgr")) == expected);
  // The grid now loads the saved character from the active file.
  p.clickTile(0);
  p.clickTile(7);
  QVERIFY(p.cellLit(55));
}

void PixelEditorTest::savingElsewhereAndAnsweringYesMakesThatSetActive() {
  PixelEditor p;
  p.saveDrawnCharacterElsewhere(true);
  // The helper's checks end only the helper, so a failure inside it is caught here before the
  // checks below.
  QVERIFY(!QTest::currentTestFailed());
  const std::filesystem::path otherDir = p.otherDir();
  const DataFiles& files = p.program.start.files;
  QCOMPARE(files.graphicFile(), otherDir / "neu.dgr");
  QCOMPARE(p.editor->fileLabel(1)->text(), QString("neu.dgr"));
  QCOMPARE(p.window->windowTitle(), "in Bearbeitung : " + QString::fromStdString(otherDir.string()));
  // The editor's picker now draws from the new active set, whose character 0 has lit LEDs in row
  // 0.
  QCOMPARE(QColor(p.editor->codePanel()->picker()->thumbnail(0).pixel(2, 0)), Yellow);
  // The old active file keeps its bytes.
  QVERIFY(testing::readBytes(p.file(file_names::activeGraphicSet)) == p.activeBytes);
}

void PixelEditorTest::savingElsewhereAndAnsweringNoKeepsTheActiveSet() {
  PixelEditor p;
  p.saveDrawnCharacterElsewhere(false);
  QVERIFY(!QTest::currentTestFailed());
  const DataFiles& files = p.program.start.files;
  QCOMPARE(files.graphicFile(), p.program.dataDir / file_names::activeGraphicSet);
  QCOMPARE(p.editor->fileLabel(1)->text(), QString("VA2000.DGR"));
  // With no, the picker keeps the old set's empty character 0.
  QCOMPARE(QColor(p.editor->codePanel()->picker()->thumbnail(0).pixel(2, 0)), DarkBlue);
  QVERIFY(testing::readBytes(p.file(file_names::activeGraphicSet)) == p.activeBytes);
}

void PixelEditorTest::anUnwritableFileIsReportedAndTheWorkStays() {
  PixelEditor p;
  p.clickTile(4);
  p.stroke({20}, Qt::LeftButton);
  p.window->takeOverButton()->click();
  // The directory fehlt does not exist, so the save fails. The message names the file with .dgr
  // added.
  QVERIFY(!p.window->saveAs(p.program.dataDir / "fehlt" / "probe"));
  QCOMPARE(p.program.host.messages,
           std::vector<std::string>{" F e h l e r !|Die Datei probe.dgr kann nicht geschrieben werden !"});
  QVERIFY(!std::filesystem::exists(p.program.dataDir / "fehlt"));
  QVERIFY(p.window->graphicsModified());
  // Cell 20 is row 2, column 4, so thumbnail 4 shows LED (4, 2) lit.
  QVERIFY(p.thumbnailLit(4, 4, 2));
  QVERIFY(p.cellLit(20));
  QVERIFY(testing::readBytes(p.activeFile()) == p.activeBytes);
}

void PixelEditorTest::leavingWithChangesAndYesOpensTheSaveDialogAndStays() {
  PixelEditor p;
  p.takeOverAStroke();
  p.program.host.answers = {true};
  // The leave button raises the warning, and the queued yes opens the save dialog. The helper
  // cancels the dialog, and the pixel editor stays open with its changes.
  p.saveThroughDialog([](save_as&) {}, p.window->leaveButton());
  QVERIFY(!p.window.isNull());
  QVERIFY(p.window->isVisible());
  QVERIFY(p.window->graphicsModified());
  QVERIFY(!p.editor->isEnabled());
  QCOMPARE(p.program.host.messages, std::vector<std::string>{LeaveWarning});
  QVERIFY(testing::readBytes(p.activeFile()) == p.activeBytes);
}

void PixelEditorTest::leavingWithChangesAndNoDiscardsThem() {
  PixelEditor p;
  p.takeOverAStroke();
  // With no the changes are dropped, and nothing was written, so the picker's thumbnail 0 stays
  // dark.
  p.program.host.answers = {false};
  p.leave();
  QTRY_VERIFY(p.window.isNull());
  QVERIFY(p.editor->isEnabled());
  QCOMPARE(QColor(p.editor->codePanel()->picker()->thumbnail(0).pixel(0, 0)), DarkBlue);
  QCOMPARE(p.program.host.messages, std::vector<std::string>{LeaveWarning});
  QVERIFY(testing::readBytes(p.activeFile()) == p.activeBytes);
}

void PixelEditorTest::closingRedrawsTheEditorsThumbnailsFromTheActiveFile() {
  PixelEditor p;
  // The active file changes under the editor while the pixel editor is open.
  testing::writeBytes(p.activeFile(), setFile({{6, 0, 0x80}}, {}));
  // Before leaving, the picker still shows the old set: character 3 lit and character 6 dark.
  // Leaving redraws it from the file now on disk.
  GraphicPicker* picker = p.editor->codePanel()->picker();
  QCOMPARE(QColor(picker->thumbnail(6).pixel(0, 0)), DarkBlue);
  QCOMPARE(QColor(picker->thumbnail(3).pixel(0, 0)), Yellow);
  p.leave();
  QTRY_VERIFY(p.window.isNull());
  QCOMPARE(QColor(picker->thumbnail(6).pixel(0, 0)), Yellow);
  QCOMPARE(QColor(picker->thumbnail(3).pixel(0, 0)), DarkBlue);
}

void PixelEditorTest::undoAndRedoGoStrokeByStroke() {
  PixelEditor p;
  const QString empty(56, '0');
  p.stroke({0, 1, 2, 3}, Qt::LeftButton);
  const QString first = p.gridPattern();
  // The right stroke clears cells 1 and 2, and the left stroke then lights 10 and 11. Row 0 reads
  // 1001 and row 1 reads 00110000.
  p.stroke({1, 2, 10}, Qt::RightButton);
  p.stroke({10, 11}, Qt::LeftButton);
  const QString third = p.gridPattern();
  QCOMPARE(third.left(16), QString("1001000000110000"));
  struct Step {
    QKeyCombination keys;
    QString pattern;
  };
  const QString second = "1001" + QString(52, '0');
  // Undo steps back one stroke at a time and stops at the empty grid. Ctrl+Y and Ctrl+Shift+Z both
  // redo, and redo stops at the last stroke.
  const Step steps[] = {
      {Qt::CTRL | Qt::Key_Z, second},           {Qt::CTRL | Qt::Key_Z, first},
      {Qt::CTRL | Qt::Key_Z, empty},            {Qt::CTRL | Qt::Key_Z, empty},
      {Qt::CTRL | Qt::Key_Y, first},            {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, second},
      {Qt::CTRL | Qt::Key_Y, third},            {Qt::CTRL | Qt::Key_Y, third},
      {Qt::CTRL | Qt::Key_Z, second},
  };
  for (const Step& step : steps) {
    QTest::keyClick(p.window->grid(), step.keys.key(), step.keys.keyboardModifiers());
    QCOMPARE(p.gridPattern(), step.pattern);
  }
  // A new stroke drops what was undone; loading a character starts without steps.
  p.stroke({55}, Qt::LeftButton);
  QTest::keyClick(p.window->grid(), Qt::Key_Y, Qt::ControlModifier);
  // The redo after the new stroke changes nothing, so the pattern is second with cell 55 lit.
  QCOMPARE(p.gridPattern(), second.left(55) + "1");
  p.clickTile(3);
  // After character 3 is loaded there is no step to undo, so row 0 stays 0x81.
  QTest::keyClick(p.window->grid(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(p.gridPattern(), "10000001" + QString(48, '0'));
}

void PixelEditorTest::theKeyboardPaintsAndChooses() {
  PixelEditor p;
  p.window->grid()->setFocus();
  // Right then Down reaches cell 9 (row 1, column 1). Each Space toggles that cell, and Ctrl+Z
  // undoes the last toggle.
  QTest::keyClick(p.window->grid(), Qt::Key_Right);
  QTest::keyClick(p.window->grid(), Qt::Key_Down);
  QTest::keyClick(p.window->grid(), Qt::Key_Space);
  QVERIFY(p.cellLit(9));
  QTest::keyClick(p.window->grid(), Qt::Key_Space);
  QVERIFY(!p.cellLit(9));
  QTest::keyClick(p.window->grid(), Qt::Key_Z, Qt::ControlModifier);
  QVERIFY(p.cellLit(9));
  p.window->tile(3)->setFocus();
  // On a focused thumbnail, both Space and Return load its character into the grid.
  QTest::keyClick(p.window->tile(3), Qt::Key_Space);
  QCOMPARE(p.window->heading(1)->text(), QString("In Berabeitung Nr.: 3"));
  QCOMPARE(p.gridPattern(), "10000001" + QString(48, '0'));
  p.window->tile(6)->setFocus();
  QTest::keyClick(p.window->tile(6), Qt::Key_Return);
  QCOMPARE(p.window->characterInGrid(), 6);
}

void PixelEditorTest::aDrawnSetReachesTheDisplay() {
  // The emulator keeps its memory in memory.bin inside a temporary directory, which the test reads
  // back.
  QTemporaryDir emulatorDir;
  const QString memory = emulatorDir.filePath("memory.bin");
  testing::EmulatorProcess emulator({"--memory", memory});
  QVERIFY(!emulator.device().isEmpty());
  PixelEditor p(emulator.device());
  p.clickTile(2);
  p.stroke({0, 9, 18, 27}, Qt::LeftButton);
  p.window->takeOverButton()->click();
  // Answering yes makes diagonal.dgr the active set, the set the editor then sends.
  p.program.host.answers = {true};
  p.saveThroughDialog([](save_as& dialog) { PixelEditor::enterName(dialog, "diagonal"); });
  QCOMPARE(p.program.start.files.graphicName, std::string("diagonal.dgr"));
  p.leave();
  QTRY_VERIFY(p.window.isNull());
  p.program.host.messages.clear();
  p.editor->menus().graphicSend->trigger();
  QCOMPARE(p.program.host.messages, std::vector<std::string>{" M e l d u n g| Grafik wurde übertragen "});
  // The emulator stores its memory file once it has taken the block; it runs as a process of its own.
  const std::size_t character2 = 6912 + 16;
  const Bytes expected{8, 0x80, 0x40, 0x20, 0x10, 0, 0, 0};
  const auto stored = [&] {
    const Bytes image = testing::readBytes(memory.toStdString());
    // A file shorter than MemoryImage::size counts as not yet written, so the wait keeps polling.
    if (image.size() < MemoryImage::size) return Bytes{};
    return Bytes(image.begin() + character2, image.begin() + character2 + 8);
  };
  // The check polls for up to 20000 ms until the stored bytes match.
  QTRY_VERIFY_WITH_TIMEOUT(stored() == expected, 20000);
}

QTEST_MAIN(PixelEditorTest)
#include "pixel_editor_test.moc"
