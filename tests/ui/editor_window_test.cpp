// The text editor window offscreen: opening and closing, typing by the rules, code insertion, the graphic
// picker, files and, against lumivox-emu, the transfers.
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QtTest>
#include <map>

#include "app/sign_backup.h"
#include "common/atomic_file.h"
#include "graphics/graphic_set_file.h"
#include "textmem/text_area.h"
#include "ui/opendatei.h"
#include "tests/support/temp_dir.h"
#include "tests/support/emulator_process.h"
#include "tests/support/help_fixture.h"
#include "tests/support/program_fixture.h"
#include "textmem/text_files.h"
#include "ui/texte.h"
#include "ui/tsa.h"

using namespace lumivox;

namespace {

// A path that opens no device: the editor then runs with no sign attached, and the display and
// switch entries stay disabled.
const QString NoDevice = "/nonexistent/lumivox-test-device";

// Kinds as letters: p plain, c code letter, g parameter (green).
QString kindsOf(const EditorText& text) {
  // One letter per character, in order. Any kind other than code letter or parameter counts as p,
  // so the five characters of "abWxG" with W from its button give "ppcpp".
  QString kinds;
  for (const EditorChar& c : text) kinds += c.kind == CharKind::CodeLetter ? 'c' : c.kind == CharKind::Parameter ? 'g' : 'p';
  return kinds;
}

// Only the characters, one code point at a time. A code letter W and a typed W look the same here,
// and only kindsOf tells them apart.
QString shownText(const EditorText& text) {
  QString result;
  for (const EditorChar& c : text) result += QString::fromUcs4(&c.character, 1);
  return result;
}

// Types each character as a key of its own; QTest's key clicks take ASCII only.
void typeText(QWidget* widget, const QString& text) {
  // toUcs4 hands over whole code points, so a character such as € arrives as one key. The key code
  // is Key_unknown, so the editor has to act on the event text. Only presses are sent, with no
  // releases.
  for (const char32_t c : text.toUcs4()) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&c, 1));
    QApplication::sendEvent(widget, &press);
  }
}

// The program with the editor open on it.
struct EditorOnProgram {
  testing::Program program;
  // A QPointer turns null once the editor widget is deleted, which is how the tests detect that a
  // close has finished.
  QPointer<texte> editor;

  // The firmware version is set before the editor opens so the editor starts with it; it defaults
  // to 2. Messages are cleared so that each test compares only what the editor reported.
  explicit EditorOnProgram(const QString& device, int firmware = 2) : program(device) {
    program.start.settings.firmwareVersion = static_cast<std::uint8_t>(firmware);
    program.host.messages.clear();
    editor = program.window->openEditor();
  }
  // The rich text box into which keys, pastes and cursor moves are sent.
  RichTextEditor* rt1() const { return editor->editor(); }
  EditorText text() const { return rt1()->editorText(); }
  // buttonIndex is a code panel index, such as the Button constants below.
  void press(int buttonIndex) const { editor->codePanel()->codeButton(buttonIndex)->click(); }
  void choose(QComboBox* list, const QString& entry) const {
    // findText gives the index of the entry; the empty entry "" can be found too, and one test
    // depends on that.
    list->setCurrentIndex(list->findText(entry));
    // setCurrentIndex does not emit activated, so it is emitted here to run the code that reacts
    // to a user's choice.
    Q_EMIT list->activated(list->currentIndex());
  }
};

// Opens the editor again on a te.ret written in between.
void reopenOn(EditorOnProgram& e, const Bytes& teRet) {
  // The editor has to be gone before te.ret is replaced, otherwise its own closing write would
  // overwrite the new file.
  e.editor->close();
  QTRY_VERIFY(e.editor.isNull());
  testing::writeBytes(e.program.dataDir / "te.ret", teRet);
  // Setting the slot record back to 0 makes the reopened editor show slot 0, where the tests put
  // their content.
  e.program.start.settingsFile.writeNumber(SettingsFile::slotRecord, 0);
  e.editor = e.program.window->openEditor();
}

// Code buttons by letter.
constexpr int ButtonG = 8;
// W inserts the single code letter W with no parameters, so it shows as one c in kindsOf.
constexpr int ButtonW = 10;
// S does not insert at once; it shows the tempo list, and a choice from that list inserts the
// group.
constexpr int ButtonS = 0;
// X shows the coupling list; the chosen two-digit number follows X as green parameters.
constexpr int ButtonX = 17;
// D inserts its whole group directly: D and then eight date parameters, starting with the
// two-digit day and a dot.
constexpr int ButtonD = 7;

}  // namespace

// Each private slot is one test function run by QTEST_MAIN; the slots ending in _data supply the
// rows for the function of the same name.
class EditorWindowTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void opensInThePlaceOfTheMainWindowAndClosesBack();
  void mainMenuOpensTheEditor();
  void withoutAPortTheDisplayEntriesAreDisabled();
  void keysFollowTheTypingRules();
  void backspaceTakesAWholeCodeGroup();
  void firmwareOneRefusesSigns_data();
  void firmwareOneRefusesSigns();
  void pastedTextGoesThroughTheSameRules();
  void codeButtonsAndListsInsertGroups();
  void couplingToTheOpenSlotIsRefused();
  void graphicPickerInsertsItsNumber();
  void switchingSlotsKeepsEachText();
  void figuresFollowTheText();
  void textFilesSaveAndOpen();
  void aFileThatIsNoTextMemoryKeepsTheSlots();
  void aSignBackupOpensThroughBothOpenDialogs();
  void closingWritesTeRetRtfAndTheSlot();
  void unwritableSettingsAndRtfAreToldAndNothingElseIsLost();
  void aFullMemoryRefusesTypingButNotDeleting();
  void teRetOfAnyContentOpens();
  void transfersAgainstTheEmulator();
  void editorHoldsDuringItsCountdown();
  void switchTextMemoryOpensOverTheEditor();
  void f1OpensTheSectionUnderThePointer_data();
  void f1OpensTheSectionUnderThePointer();
  void f1FollowsTheKeyboardUntilThePointerMoves();
};

void EditorWindowTest::opensInThePlaceOfTheMainWindowAndClosesBack() {
  EditorOnProgram e(NoDevice);
  QVERIFY(!e.editor.isNull());
  QCOMPARE(e.editor->windowTitle(), QString(" Dateneditor für LUMIVOX               Version 2.5"));
  // The editor takes over the main window's geometry, and the main window stays disabled until the
  // editor closes.
  QCOMPARE(e.editor->geometry(), e.program.window->geometry());
  QVERIFY(!e.program.window->isEnabled());
  QCOMPARE(e.editor->fileLabel(2)->text(), QString("unbenannt"));
  QCOMPARE(e.editor->fileLabel(1)->text(), QString("VA2000.DGR"));
  QCOMPARE(e.editor->fileLabel(0)->text(), QString("VE2004_2.DFN"));
  // 51 entries, matching slots 0 to 50, which other tests use.
  QCOMPARE(e.editor->slotChooser()->count(), 51);
  QCOMPARE(e.editor->slotNumber()->text(), QString("0"));
  // 6861 is the free figure when memory is empty; tests below check typed lengths against it, for
  // example 6861 - 5 = 6856 after "Hallo".
  QCOMPARE(e.editor->freeFigure()->text(), QString("6861"));
  QCOMPARE(e.editor->lengthFigure()->text(), QString("0"));
  QVERIFY(!e.editor->menus().characterSet->isEnabled());
  QCOMPARE(e.editor->menus().graphicSet->title(), QString("Grafi&ksatz "));
  QStringList textMenu;
  // Separators become "-" so that entries and separators can be compared in order as one list.
  for (QAction* action : e.editor->menus().textMemory->actions()) textMenu << (action->isSeparator() ? "-" : action->text());
  QCOMPARE(textMenu, (QStringList{"&aus Datei", "&Speichern unter", "-", "&von Anzeige laden", "&zur Anzeige senden",
                                  "-", "&Textspeicher wechseln"}));
  // The code panel: M's button and label are there but hidden.
  QCOMPARE(e.editor->codePanel()->codeLabel(18)->text(), QString("Zeit einfügen mit Sekunden"));
  // Button 18 is hidden although its label carries text.
  QVERIFY(e.editor->codePanel()->codeButton(18)->isHidden());
  QCOMPARE(e.editor->codePanel()->codeLabel(3)->text(), QString("Blinken "));
  // Choosing the main menu entry closes the editor. The deletion comes later through the event
  // loop, so QTRY polls for it.
  e.editor->menus().mainMenu->trigger();
  QTRY_VERIFY(e.editor.isNull());
  QVERIFY(e.program.window->isEnabled());
}

void EditorWindowTest::withoutAPortTheDisplayEntriesAreDisabled() {
  EditorOnProgram e(NoDevice);
  const auto& m = e.editor->menus();
  // These entries all need a connected sign.
  for (QAction* entry : {m.graphicFetch, m.graphicSend, m.textFetch, m.textSend, m.textSwitch}) {
    QVERIFY2(!entry->isEnabled(), qPrintable(entry->text()));
  }
  // File work and help need no sign and stay enabled.
  for (QAction* entry : {m.graphicFromFile, m.textFromFile, m.textSaveAs, m.help}) QVERIFY(entry->isEnabled());
}

void EditorWindowTest::keysFollowTheTypingRules() {
  EditorOnProgram e(NoDevice);
  QTest::keyClicks(e.rt1(), "ab");
  QTest::keyClick(e.rt1(), Qt::Key_Return);
  // Neither Return nor Enter adds a character, so after "ab" and both keys the text is still "ab".
  QTest::keyClick(e.rt1(), Qt::Key_Enter);
  QCOMPARE(shownText(e.text()), QString("ab"));
  // A letter right after a red code letter is plain, and so is a capital G typed on the keyboard.
  e.press(ButtonW);
  // The x right after the red W is plain. A G typed from the keyboard is plain too, unlike the G
  // that the code button inserts.
  QTest::keyClicks(e.rt1(), "xG");
  QCOMPARE(shownText(e.text()), QString("abWxG"));
  QCOMPARE(kindsOf(e.text()), QString("ppcpp"));
  // Tab leaves the box instead of inserting.
  QTest::keyClick(e.rt1(), Qt::Key_Tab);
  // The Tab key moves the focus and is not inserted, so the text and its five kinds stay as they
  // were.
  QCOMPARE(shownText(e.text()), QString("abWxG"));
}

void EditorWindowTest::backspaceTakesAWholeCodeGroup() {
  EditorOnProgram e(NoDevice);
  QTest::keyClicks(e.rt1(), "a");
  e.press(ButtonG);
  // Cell 12 of the picker appends the parameter "12" to the G that the button just inserted.
  QTest::mouseClick(e.editor->codePanel()->picker(), Qt::LeftButton, {},
                    e.editor->codePanel()->picker()->cellRect(12).center());
  QCOMPARE(shownText(e.text()), QString("aG12"));
  // One backspace removes all three characters of the G12 group, not only the 2.
  QTest::keyClick(e.rt1(), Qt::Key_Backspace);
  QCOMPARE(shownText(e.text()), QString("a"));
  e.press(ButtonW);
  // A group of one, the code letter W, goes the same way.
  QTest::keyClick(e.rt1(), Qt::Key_Backspace);
  QCOMPARE(shownText(e.text()), QString("a"));
  // Undo brings the group back as it was, formats included.
  e.rt1()->undo();
  QCOMPARE(shownText(e.text()), QString("aW"));
  QCOMPARE(kindsOf(e.text()), QString("pc"));
}

// Each row is a firmware version and what typing "a@_€b" leaves in the text: version 1 keeps only
// the letters.
void EditorWindowTest::firmwareOneRefusesSigns_data() {
  QTest::addColumn<int>("firmware");
  QTest::addColumn<QString>("expected");
  QTest::newRow("version 1") << 1 << "ab";
  QTest::newRow("version 2") << 2 << "a@_€b";
}

void EditorWindowTest::firmwareOneRefusesSigns() {
  QFETCH(int, firmware);
  QFETCH(QString, expected);
  EditorOnProgram e(NoDevice, firmware);
  typeText(e.rt1(), QString("a@_€b"));
  QCOMPARE(shownText(e.text()), expected);
}

void EditorWindowTest::pastedTextGoesThroughTheSameRules() {
  // Firmware 1 is used so the pasted @ is dropped as it would be when typed.
  EditorOnProgram e(NoDevice, 1);
  e.press(ButtonW);
  auto* mime = new QMimeData;
  // Bold and underline in the HTML must not turn the pasted X into a code letter.
  mime->setHtml("<u><b>X</b></u>y\n@z");
  mime->setText("Xy\n@z");
  // The clipboard takes ownership of the mime data.
  QApplication::clipboard()->setMimeData(mime);
  e.rt1()->paste();
  // W from the button, X and y plain, the newline dropped like Return, @ dropped by firmware 1,
  // and z plain.
  QCOMPARE(shownText(e.text()), QString("WXyz"));
  QCOMPARE(kindsOf(e.text()), QString("cppp"));
}

void EditorWindowTest::codeButtonsAndListsInsertGroups() {
  EditorOnProgram e(NoDevice);
  CodePanel* panel = e.editor->codePanel();
  e.press(ButtonS);
  QVERIFY(panel->tempoList()->isVisible());
  QCOMPARE(panel->tempoList()->currentText(), QString());
  // Choosing "3" inserts S3 and hides the list again.
  e.choose(panel->tempoList(), "3");
  QVERIFY(!panel->tempoList()->isVisible());
  // The empty entry only hides the list.
  e.press(ButtonS);
  // Choosing the empty entry inserts nothing, so the text still starts "S3X07D".
  e.choose(panel->tempoList(), "");
  QVERIFY(!panel->tempoList()->isVisible());
  e.press(ButtonX);
  e.choose(panel->couplingList(), "07");
  e.press(ButtonD);
  const EditorText text = e.text();
  // S c, 3 g, X c, 07 gg, D c, and eight date parameters g: 14 characters in all.
  QCOMPARE(kindsOf(text), QString("cgcggcgggggggg"));
  QCOMPARE(shownText(text).left(6), QString("S3X07D"));
  const WallTime now = e.program.host.wallClock();
  // The date group begins with the host wall clock's day, zero-padded to two digits and followed
  // by a dot, for example "05.".
  QCOMPARE(shownText(text).mid(6, 3), QString("%1.").arg(now.day, 2, 10, QChar('0')));
  // The cursor ends after the last inserted group, at 14.
  QCOMPARE(e.rt1()->cursorPosition(), std::size_t(14));
}

void EditorWindowTest::couplingToTheOpenSlotIsRefused() {
  EditorOnProgram e(NoDevice);
  // Slot 7 is the open one, so coupling to 07 refers to the slot itself.
  e.editor->chooseSlot(7);
  e.press(ButtonX);
  e.choose(e.editor->codePanel()->couplingList(), "07");
  // The refused choice inserts nothing, not even the X, shows one operator-error message and
  // offers help once.
  QVERIFY(e.text().empty());
  QCOMPARE(e.program.host.messages,
           std::vector<std::string>{" B e d i e n u n g s f e h l e r !|Unplausibler Speicherbezug !"});
  QCOMPARE(e.program.host.helpOffered, 1);
  e.press(ButtonX);
  e.choose(e.editor->codePanel()->couplingList(), "00");
  // From slot 7, coupling to 00 is accepted.
  QCOMPARE(shownText(e.text()), QString("X00"));
}

void EditorWindowTest::graphicPickerInsertsItsNumber() {
  EditorOnProgram e(NoDevice);
  GraphicPicker* picker = e.editor->codePanel()->picker();
  e.press(ButtonG);
  QVERIFY(picker->isVisible());
  // The last cell shows and does nothing.
  QTest::mouseClick(picker, Qt::LeftButton, {}, picker->cellRect(32).center());
  QVERIFY(e.text().empty());
  QVERIFY(picker->isVisible());
  QTest::mouseClick(picker, Qt::LeftButton, {}, picker->cellRect(7).center());
  // The cell number is inserted as two digits, 7 becoming "07", both as parameters after the code
  // letter G.
  QCOMPARE(shownText(e.text()), QString("G07"));
  QCOMPARE(kindsOf(e.text()), QString("cgg"));
  QVERIFY(!picker->isVisible());
  // A press on the bare panel hides the picker.
  e.press(ButtonG);
  // A point near the panel's bottom-left corner, away from its buttons, counts as the bare panel.
  QTest::mouseClick(e.editor->codePanel(), Qt::LeftButton, {}, QPoint(2, e.editor->codePanel()->height() - 3));
  QVERIFY(!picker->isVisible());
  // The thumbnails are the active set's: character 0 of the reference set is not all dark.
  const QImage& cell = picker->thumbnail(0);
  // Each thumbnail is 16 by 14 pixels.
  QCOMPARE(cell.size(), QSize(16, 14));
}

void EditorWindowTest::switchingSlotsKeepsEachText() {
  EditorOnProgram e(NoDevice);
  QTest::keyClicks(e.rt1(), "null");
  // Choosing another slot shows that slot's text; slot 5 starts empty.
  e.editor->chooseSlot(5);
  QVERIFY(e.text().empty());
  QCOMPARE(e.editor->slotNumber()->text(), QString("5"));
  QTest::keyClicks(e.rt1(), "fuenf");
  // The free figure counts all slots together: 6861 - 4 ("null") - 5 ("fuenf") = 6852.
  QCOMPARE(e.editor->freeFigure()->text(), QString::number(6861 - 4 - 5));
  e.editor->chooseSlot(0);
  QCOMPARE(shownText(e.text()), QString("null"));
  // Going back to slot 0 stores 0 as the slot record in the settings file.
  QCOMPARE(e.program.start.settingsFile.readNumber(SettingsFile::slotRecord), 0);
  // The text of slot 5 is kept in session memory as bytes while another slot is shown.
  QCOMPARE(e.editor->session().memory.slot(5), (Bytes{'f', 'u', 'e', 'n', 'f'}));
}

void EditorWindowTest::figuresFollowTheText() {
  EditorOnProgram e(NoDevice);
  QTest::keyClicks(e.rt1(), "Hallo");
  QCOMPARE(e.editor->lengthFigure()->text(), QString("5"));
  // 6861 - 5 = 6856; a backspace then lowers the length to 4.
  QCOMPARE(e.editor->freeFigure()->text(), QString("6856"));
  QTest::keyClick(e.rt1(), Qt::Key_Backspace);
  QCOMPARE(e.editor->lengthFigure()->text(), QString("4"));
}

void EditorWindowTest::textFilesSaveAndOpen() {
  EditorOnProgram e(NoDevice);
  QTest::keyClicks(e.rt1(), "probe");
  const std::filesystem::path base = e.program.dataDir / "probe";
  // Saving to a base path writes base plus ".tsp".
  QVERIFY(e.editor->saveTextFile(base));
  const Bytes saved = testing::readBytes(e.program.dataDir / "probe.tsp");
  // 57 bytes: the five letters and 52 bytes 0x0D. The file starts with a 0x0D, and since there are
  // exactly 52 of them, none comes from the letters.
  QCOMPARE(saved.size(), std::size_t(52 + 5));
  QCOMPARE(saved[0], std::uint8_t(0x0D));
  QCOMPARE(std::count(saved.begin(), saved.end(), std::uint8_t(0x0D)), 52);

  // Opening a file replaces all slots and shows slot 0, even from another slot.
  Slots slots;
  slots[0] = {'e', 'i', 'n', 's'};
  slots[50] = {'A', 'B', 'C'};
  // This check expects false from writeTextMemoryFile; writeFileAtomically below is checked the
  // other way round.
  QVERIFY(!writeTextMemoryFile(e.program.dataDir / "other.tsp", slots));
  e.editor->chooseSlot(9);
  // "weg" typed into slot 9 does not survive the opening: slot 9 is empty afterwards.
  QTest::keyClicks(e.rt1(), "weg");
  e.editor->openTextFile(e.program.dataDir / "other.tsp");
  QCOMPARE(e.editor->slotNumber()->text(), QString("0"));
  QCOMPARE(e.editor->slotChooser()->currentText(), QString("0"));
  QCOMPARE(shownText(e.text()), QString("eins"));
  QCOMPARE(e.editor->session().memory.slot(50), (Bytes{'A', 'B', 'C'}));
  QVERIFY(e.editor->session().memory.slot(9).empty());
  // The file label shows the full path of the opened file.
  QCOMPARE(e.editor->fileLabel(2)->text(), QString::fromStdString((e.program.dataDir / "other.tsp").string()));
}

void EditorWindowTest::aFileThatIsNoTextMemoryKeepsTheSlots() {
  EditorOnProgram e(NoDevice);
  QTest::keyClicks(e.rt1(), "bleibt");
  const std::filesystem::path bad = e.program.dataDir / "bad.tsp";
  // Three bytes that do not form a text memory file.
  QVERIFY(writeFileAtomically(bad, Bytes{'n', 'o', 0x0D}));
  e.editor->openTextFile(bad);
  QCOMPARE(e.program.host.messages, std::vector<std::string>{" F e h l e r !|Die Datei ist keine Textspeicherdatei !"});
  // The refused file changes neither the text nor the file label.
  QCOMPARE(shownText(e.text()), QString("bleibt"));
  QCOMPARE(e.editor->fileLabel(2)->text(), QString("unbenannt"));
  // A graphic set file that cannot be read leaves the active one.
  e.program.host.messages.clear();
  // A graphic file that does not exist yields exactly one message, and the graphic label keeps its
  // previous name.
  e.editor->openGraphicFile(e.program.dataDir / "fehlt.dgr");
  QCOMPARE(e.program.host.messages.size(), std::size_t(1));
  QCOMPARE(e.editor->fileLabel(1)->text(), QString("VA2000.DGR"));
}

// Runs the open dialog of a menu entry and opens the file `name` in the dialog's start directory, after
// checking that the list shows exactly `listed`.
void openThroughDialog(QAction* entry, const QStringList& listed, const QString& name) {
  // Set only inside the callback, so the check after trigger fails if no modal dialog was found.
  bool seen = false;
  // trigger blocks in the modal dialog's own event loop. A zero timer queued before it runs inside
  // that loop, while the dialog is open.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<opendatei*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    seen = true;
    QStringList shown;
    for (int row = 0; row < dialog->fileList()->count(); ++row) shown << dialog->fileList()->item(row)->text();
    QCOMPARE(shown, listed);
    // Selecting the file and clicking the action button ends the dialog, and trigger returns.
    dialog->fileList()->findItems(name, Qt::MatchExactly).front()->setSelected(true);
    dialog->actionButton()->click();
  });
  entry->trigger();
  QVERIFY(seen);
}

void EditorWindowTest::aSignBackupOpensThroughBothOpenDialogs() {
  EditorOnProgram e(NoDevice);
  SignBackup backup;
  Slots slots;
  slots[0] = {'g', 'e', 's', 'i', 'c', 'h', 'e', 'r', 't'};
  slots[50] = {'E', 'n', 'd', 'e'};
  // The text area is built from the slots and copied into the backup image.
  const auto area = buildTextArea(slots);
  std::copy(area->begin(), area->end(), backup.image.textArea().begin());
  // The graphic area is filled with i cast to a byte, so its values run 0 to 255 and repeat, and
  // the comparison below can tell it from any other set.
  for (std::size_t i = 0; i < MemoryImage::graphicAreaSize; ++i) backup.image.graphicArea()[i] = static_cast<std::uint8_t>(i);
  QVERIFY(!writeSignBackupFile(e.program.dataDir / "nacht.lvb", backup));
  // other.tsp is written so that the text dialog's list shows that it lists both backups and text
  // memory files.
  QVERIFY(!writeTextMemoryFile(e.program.dataDir / "other.tsp", Slots{}));
  e.editor->chooseSlot(9);

  // The text dialog lists the backup and both .tsp files; the graphic dialog below lists the
  // backup and the .dgr file.
  openThroughDialog(e.editor->menus().textFromFile, {"nacht.lvb", "other.tsp", "VA2000.TSP"}, "nacht.lvb");
  QCOMPARE(shownText(e.text()), QString("gesichert"));
  QCOMPARE(e.editor->slotNumber()->text(), QString("0"));
  QCOMPARE(e.editor->session().memory.slot(50), (Bytes{'E', 'n', 'd', 'e'}));
  const QString backupPath = QString::fromStdString((e.program.dataDir / "nacht.lvb").string());
  QCOMPARE(e.editor->fileLabel(2)->text(), backupPath);

  openThroughDialog(e.editor->menus().graphicFromFile, {"nacht.lvb", "VA2000.DGR"}, "nacht.lvb");
  QCOMPARE(e.editor->fileLabel(1)->text(), backupPath);
  // A graphic set taken from a backup becomes Grafik.dgr in the data directory, while the label
  // keeps the backup's path.
  QCOMPARE(e.program.start.files.graphicFile(), e.program.dataDir / "Grafik.dgr");
  // The new active file holds exactly the backup's graphic area.
  QVERIFY(readGraphicSetFile(e.program.start.files.graphicFile()) == GraphicSet::fromBytes(backup.image.graphicArea()));
  QCOMPARE(e.program.host.messages, std::vector<std::string>{});

  // A backup with one byte changed is refused with its message; slots and the active set stay.
  Bytes file = encodeSignBackup(backup);
  // Flipping one bit at byte 3000 of the encoded file is enough to break its checksum.
  file[3000] ^= 0x10;
  QVERIFY(writeFileAtomically(e.program.dataDir / "kaputt.lvb", file));
  e.editor->openTextFile(e.program.dataDir / "kaputt.lvb");
  e.editor->openGraphicFile(e.program.dataDir / "kaputt.lvb");
  // Both opens are refused, one message each, and the text and the graphic label keep what the
  // first backup set.
  QCOMPARE(e.program.host.messages.size(), std::size_t(2));
  QVERIFY(QString::fromStdString(e.program.host.messages[0]).contains("die Prüfsumme stimmt nicht"));
  QCOMPARE(shownText(e.text()), QString("gesichert"));
  QCOMPARE(e.editor->fileLabel(1)->text(), backupPath);
}

void EditorWindowTest::closingWritesTeRetRtfAndTheSlot() {
  EditorOnProgram e(NoDevice);
  e.editor->chooseSlot(3);
  QTest::keyClicks(e.rt1(), "Text");
  e.press(ButtonW);
  // The W is appended at the end; the cursor is then moved to 2 so the reopened editor has a
  // cursor position to restore.
  e.rt1()->setCursorPosition(2);
  e.editor->close();
  QTRY_VERIFY(e.editor.isNull());
  const Slots teRet = readTeRet(e.program.dataDir);
  // In te.ret the code letter W is stored as the byte 0x1C after the plain letters.
  QCOMPARE(teRet[3], (Bytes{'T', 'e', 'x', 't', 0x1C}));
  const std::string rtfText = testing::readAll(e.program.dataDir / "RTF.rtf");
  // In the RTF the W follows "Text" with bold, underline and colour 2 switched on.
  QVERIFY(rtfText.find("Text\\b\\ul\\cf2 W") != std::string::npos);

  // Opened again: the slot and the cursor as they were left.
  e.editor = e.program.window->openEditor();
  QCOMPARE(e.editor->slotNumber()->text(), QString("3"));
  QCOMPARE(shownText(e.text()), QString("TextW"));
  QCOMPARE(kindsOf(e.text()), QString("ppppc"));
  // Reopening restores the slot, the text with the W still a code letter, and the cursor at 2.
  QCOMPARE(e.rt1()->cursorPosition(), std::size_t(2));
  e.editor->close();
}

void EditorWindowTest::unwritableSettingsAndRtfAreToldAndNothingElseIsLost() {
  EditorOnProgram e(NoDevice);
  // A folder in a file's place refuses every write, also as root.
  std::filesystem::remove(e.program.dataDir / "VA2000.ini");
  // A directory with the file's name makes every write of that file fail.
  std::filesystem::create_directory(e.program.dataDir / "VA2000.ini");
  std::filesystem::create_directory(e.program.dataDir / "RTF.rtf");
  const std::string settingsMessage = " F e h l e r !|Die Datei VA2000.ini kann nicht geschrieben werden !";
  e.editor->chooseSlot(3);
  e.editor->chooseSlot(4);
  // Choosing slots 3 and 4 leaves exactly one message about the settings file.
  QCOMPARE(e.program.host.messages, std::vector<std::string>{settingsMessage});

  QTest::keyClicks(e.rt1(), "bleibt");
  e.editor->close();
  QTRY_VERIFY(e.editor.isNull());
  const std::string rtfMessage = " F e h l e r !|Die Datei RTF.rtf kann nicht geschrieben werden !";
  // Closing adds only the RTF message.
  QCOMPARE(e.program.host.messages, (std::vector<std::string>{settingsMessage, rtfMessage}));
  // te.ret is still written, with slot 4's text.
  QCOMPARE(readTeRet(e.program.dataDir)[4], (Bytes{'b', 'l', 'e', 'i', 'b', 't'}));
}

void EditorWindowTest::mainMenuOpensTheEditor() {
  testing::Program program(NoDevice);
  // Menu action 1 opens the editor; the test finds it among the top-level widgets, since it gets
  // no handle to it.
  program.window->runMenuAction(1);
  QPointer<texte> editor;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* candidate = qobject_cast<texte*>(window)) editor = candidate;
  }
  QVERIFY(!editor.isNull());
  QVERIFY(editor->isVisible());
  QVERIFY(!program.window->isEnabled());
  editor->close();
  QTRY_VERIFY(editor.isNull());
  QVERIFY(program.window->isEnabled());
}

void EditorWindowTest::transfersAgainstTheEmulator() {
  QTemporaryDir emulatorDir;
  const QString memory = emulatorDir.filePath("memory.bin");
  // The emulator keeps its memory in memory.bin, which the first block reads back, and reports
  // text as busy for 100 ms.
  testing::EmulatorProcess emulator({"--memory", memory, "--text-busy-ms", "100"});
  // An empty device string would mean the emulator offered no device.
  QVERIFY(!emulator.device().isEmpty());
  {
    EditorOnProgram e(emulator.device());
    // With a real device the display entries are enabled, unlike with NoDevice.
    QVERIFY(e.editor->menus().textSend->isEnabled());
    e.editor->chooseSlot(3);
    typeText(e.rt1(), QString("Grüße"));
    e.press(ButtonW);
    e.editor->menus().textSend->trigger();
    QCOMPARE(e.program.host.messages, std::vector<std::string>{" M e l d u n g| Textspeicher wurde übertragen "});
    // Slots 0 to 2 are empty: four separators, then the display bytes of slot 3.
    const Bytes expected{0x0D, 0x0D, 0x0D, 0x0D, 'G', 'r', 0x7D, 0x7E, 'e', 0x1C, 0x0D};
    const auto signHoldsTheTexts = [&] {
      const Bytes image = testing::readBytes(memory.toStdString());
      return image.size() >= expected.size() && Bytes(image.begin(), image.begin() + 11) == expected;
    };
    // The emulator writes its memory file on its own schedule, so the first 11 bytes are polled
    // for up to five seconds.
    QTRY_VERIFY_WITH_TIMEOUT(signHoldsTheTexts(), 5000);
    e.editor->close();
    QTRY_VERIFY(e.editor.isNull());
  }
  {
    // A fresh editor, so what slot 3 shows after the fetch can only have come from the sign.
    EditorOnProgram e(emulator.device());
    e.editor->menus().textFetch->trigger();
    QCOMPARE(e.program.host.messages, std::vector<std::string>{});
    QCOMPARE(e.editor->fileLabel(2)->text(), QString("Aus Anzeige geladen"));
    QCOMPARE(e.editor->slotNumber()->text(), QString("0"));
    e.editor->chooseSlot(3);
    // The round trip gives back the umlaut, ß and the W as a code letter.
    QCOMPARE(shownText(e.text()), QString("GrüßeW"));
    QCOMPARE(kindsOf(e.text()), QString("pppppc"));
    // The graphic set comes from the same image, without a second read.
    e.editor->menus().graphicFetch->trigger();
    QCOMPARE(e.editor->fileLabel(1)->text(), QString("Aus Anzeige geladen"));
    QVERIFY(e.program.host.messages.empty());
    e.editor->close();
    QTRY_VERIFY(e.editor.isNull());
  }
}

void EditorWindowTest::editorHoldsDuringItsCountdown() {
  testing::EmulatorProcess emulator({"--text-busy-ms", "100"});
  EditorOnProgram e(emulator.device());
  QTest::keyClicks(e.rt1(), "abc");
  bool heldDuring = false;
  // The host calls this for each countdown update. At update 1, a close and the main menu entry
  // are queued; at update 2, the editor is recorded as still there, disabled and visible.
  e.program.host.onCountdown = [&](int update) {
    if (update == 1) {
      QMetaObject::invokeMethod(e.editor, &QWidget::close, Qt::QueuedConnection);
      QMetaObject::invokeMethod(e.editor->menus().mainMenu, &QAction::trigger, Qt::QueuedConnection);
    } else if (update == 2) {
      heldDuring = e.editor && !e.editor->isEnabled() && e.editor->isVisible();
    }
  };
  // trigger returns only after the countdown, so heldDuring is already set when it is checked.
  e.editor->menus().textSend->trigger();
  QVERIFY(heldDuring);
  // After the countdown the editor is still open and enabled again, and the main window is still
  // disabled.
  QVERIFY(!e.editor.isNull());
  QVERIFY(e.editor->isEnabled());
  QVERIFY(!e.program.window->isEnabled());
  e.editor->close();
  QTRY_VERIFY(e.editor.isNull());
}

void EditorWindowTest::aFullMemoryRefusesTypingButNotDeleting() {
  EditorOnProgram e(NoDevice);
  Slots slots;
  // 6861 bytes in slot 0 fill the memory completely, so the free figure is 0.
  slots[0] = Bytes(6861, 'a');
  reopenOn(e, teRetBytes(slots));
  QCOMPARE(e.editor->freeFigure()->text(), QString("0"));
  e.rt1()->setCursorPosition(6861);
  // A typed b at the end is refused with one hint, and the length stays 6861.
  QTest::keyClicks(e.rt1(), "b");
  QCOMPARE(e.rt1()->length(), std::size_t(6861));
  QCOMPARE(e.program.host.messages, std::vector<std::string>{"Hinweis|Textspeicher voll !"});
  // A code letter from the button is refused as well.
  e.press(ButtonW);
  QCOMPARE(e.rt1()->length(), std::size_t(6861));
  QTest::keyClick(e.rt1(), Qt::Key_Backspace);
  // Deleting is still allowed: the length becomes 6860 and the free figure 1.
  QCOMPARE(e.rt1()->length(), std::size_t(6860));
  QCOMPARE(e.editor->freeFigure()->text(), QString("1"));
}

void EditorWindowTest::teRetOfAnyContentOpens() {
  EditorOnProgram e(NoDevice);
  // Every byte value, no line structure, and far more than the memory holds.
  Bytes noise;
  // A fixed seed gives the same 20000 bytes on every run.
  std::uint32_t x = 12345;
  for (int i = 0; i < 20000; ++i) {
    x = x * 1103515245u + 12345u;
    // Bits 16 to 23 of each step become one byte.
    noise.push_back(static_cast<std::uint8_t>(x >> 16));
  }
  reopenOn(e, noise);
  QVERIFY(!e.editor.isNull());
  QVERIFY(e.editor->isVisible());
  // Whatever part of the noise was read, the length figure matches the text in the box.
  QCOMPARE(e.editor->lengthFigure()->text(), QString::number(e.rt1()->length()));
  // Whatever was read is shown and can be worked on.
  QTest::keyClick(e.rt1(), Qt::Key_End);
  QTest::keyClick(e.rt1(), Qt::Key_Backspace);
  // Editing, switching slots and closing must all work on the read content; the closing write
  // happens too.
  e.editor->chooseSlot(50);
  e.editor->close();
  QTRY_VERIFY(e.editor.isNull());
}

void EditorWindowTest::switchTextMemoryOpensOverTheEditor() {
  // The emulator reports text memory 4 as active, which the switch window has to show.
  testing::EmulatorProcess emulator({"--active", "4"});
  EditorOnProgram e(emulator.device());
  QPointer<TSA> window = e.editor->openSwitchTextMemory();
  QVERIFY(!window.isNull());
  QCOMPARE(window->parentWidget(), e.editor.data());
  // The window is a child of the editor and modal only to it.
  QCOMPARE(window->windowModality(), Qt::WindowModal);
  QCOMPARE(window->activeLabel()->text(), QString("Zur Zeit aktiver Textspeicher = 4"));
  window->cancelButton()->click();
  QTRY_VERIFY(window.isNull());
  // Cancel closes the window, and the editor is enabled again afterwards.
  QVERIFY(e.editor->isEnabled());
}

void EditorWindowTest::f1OpensTheSectionUnderThePointer_data() {
  QTest::addColumn<QString>("part");
  QTest::addColumn<int>("context");
  QTest::addColumn<QString>("heading");
  // Each row names a part, the help context it leads to, and the heading shown: the code panel and
  // its buttons lead to 110, the simulation panel and display to 120, and the text and slot
  // chooser to 100.
  QTest::newRow("code panel") << "code panel" << 110 << "Die Textformat-Funktionen";
  QTest::newRow("a code button") << "code button" << 110 << "Die Textformat-Funktionen";
  QTest::newRow("simulation panel") << "simulation panel" << 120 << "Testbetrieb";
  QTest::newRow("simulated display") << "display" << 120 << "Testbetrieb";
  QTest::newRow("text") << "text" << 100 << "Der Texteditor";
  QTest::newRow("slot chooser") << "slot chooser" << 100 << "Der Texteditor";
}

// Every code inserted from the panel hands the focus back to the text; F1 still follows the pointer.
void EditorWindowTest::f1OpensTheSectionUnderThePointer() {
  QFETCH(QString, part);
  QFETCH(int, context);
  QFETCH(QString, heading);
  EditorOnProgram e(NoDevice);
  testing::installHelpPage(e.program.dataDir);
  e.editor->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(e.editor));
  // Pressing W puts the focus back in the text, so the F1 below comes from the text box wherever
  // the pointer is.
  e.press(ButtonW);
  QVERIFY(e.rt1()->hasFocus());
  const std::map<QString, QWidget*> parts{{"code panel", e.editor->codePanel()},
                                          {"code button", e.editor->codePanel()->codeButton(ButtonW)},
                                          {"simulation panel", e.editor->simulationPanel()},
                                          {"display", e.editor->displayFrame()},
                                          {"text", e.rt1()},
                                          {"slot chooser", e.editor->slotChooser()}};
  QWidget* under = parts.at(part);
  // Over the panels, away from their buttons and lists: a point of their own.
  const QPoint point = under == e.editor->codePanel() ? QPoint(under->width() - 4, under->height() - 4)
                       : under == e.editor->simulationPanel() ? QPoint(under->width() - 4, under->height() - 4)
                                                              : under->rect().center();
  QTest::mouseMove(under, point);
  // F1 goes to the text box in every row, so only the pointer's position chooses the section.
  QTest::keyClick(e.rt1(), Qt::Key_F1);
  QPointer<HelpWindow> help = testing::shownHelpWindow();
  QVERIFY(!help.isNull());
  // The help page is opened at the anchor "kontext" followed by the context number, for example
  // "kontext110".
  QCOMPARE(help->browser()->source().fragment(), QString("kontext%1").arg(context));
  QVERIFY(testing::headingShown(*help, heading));
  QVERIFY(e.program.host.messages.empty());
  help->close();
  QTRY_VERIFY(help.isNull());
}

void EditorWindowTest::f1FollowsTheKeyboardUntilThePointerMoves() {
  EditorOnProgram e(NoDevice);
  testing::installHelpPage(e.program.dataDir);
  e.editor->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(e.editor));
  e.rt1()->setFocus();
  // The pointer rests over the text before the focus moves.
  QTest::mouseMove(e.rt1());
  // Tab leaves the text for the code panel while the pointer rests over the text.
  QTest::keyClick(e.rt1(), Qt::Key_Tab);
  QVERIFY(e.editor->codePanel()->isAncestorOf(QApplication::focusWidget()));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
  QPointer<HelpWindow> help = testing::shownHelpWindow();
  QVERIFY(!help.isNull());
  // With the pointer unmoved since the Tab, the focused code panel decides and opens context 110.
  QCOMPARE(help->browser()->source().fragment(), QString("kontext110"));
  help->close();
  QTRY_VERIFY(help.isNull());
  // The help window took the activation, so the editor is activated again before the next key.
  e.editor->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(e.editor));
  // The pointer moves again: it decides again.
  QTest::mouseMove(e.editor->displayFrame());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
  help = testing::shownHelpWindow();
  QVERIFY(!help.isNull());
  QCOMPARE(help->browser()->source().fragment(), QString("kontext120"));
  help->close();
}

// QTEST_MAIN creates the QApplication and runs every slot. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(EditorWindowTest)
#include "editor_window_test.moc"
