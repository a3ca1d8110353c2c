// The timer window offscreen: opening from the editor and going back, the rows and their states, the entry
// rules, the weekday list, the AL mark, clearing, the timer table files and, against lumivox-emu, sending
// and reading.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QtTest>

#include "common/data_file_names.h"
#include "tests/support/temp_dir.h"
#include "tests/support/emulator_process.h"
#include "tests/support/help_fixture.h"
#include "tests/support/program_fixture.h"
#include "textmem/memory_image.h"
#include "timers/parameter_block.h"
#include "timers/timer_file.h"
#include "ui/texte.h"
#include "ui/timerprogramm.h"

using namespace lumivox;

namespace {

// A device path that cannot be opened, so the window runs without a port.
const QString NoDevice = "/nonexistent/lumivox-test-device";
// Background of the label of an active row.
const QColor Active(255, 0, 0);
// Background of the label of a passive row and of the weekday list.
const QColor Passive(255, 255, 192);

using Messages = std::vector<std::string>;

// The program with the editor open and the timer window opened from its menu entry.
struct TimerWindowOnEditor {
  testing::Program program;
  QPointer<texte> editor;
  QPointer<Timerprogramm> window;

  // Opens the editor first, because the timer window is opened from it.
  explicit TimerWindowOnEditor(const QString& device) : program(device) {
    editor = program.window->openEditor();
    open();
  }
  // Closes and deletes a window that is still open, then closes the editor, so the next test
  // starts without them; the QPointers skip objects already destroyed.
  ~TimerWindowOnEditor() {
    if (window) {
      window->close();
      delete window;
    }
    if (editor) editor->close();
  }
  // Copying is removed, as two copies would each close and delete the same windows.
  TimerWindowOnEditor(const TimerWindowOnEditor&) = delete;
  TimerWindowOnEditor& operator=(const TimerWindowOnEditor&) = delete;

  // Dropping old messages here lets each test count only the ones that follow opening.
  void open() {
    program.host.messages.clear();
    window = editor->openTimerWindow();
    // Without a window there is nothing to activate; the caller's own checks then fail.
    if (!window) return;
    window->activateWindow();
    // Focus tests depend on this: keyboard focus only goes to widgets in the active window.
    QVERIFY(QTest::qWaitForWindowActive(window));
  }
  // Back to the editor and in again.
  void reopen() {
    // Command4 is the way back to the editor; reopening therefore goes through storing the table.
    window->findChild<QPushButton*>("Command4")->click();
    QTRY_VERIFY(window.isNull());
    open();
  }
  // The memory image file in the data directory, whose parameter block holds the stored timer
  // table.
  std::filesystem::path imageFile() const { return program.dataDir / file_names::memoryImage; }
  TimerFieldEdit* field(int r, TimerField f) const { return window->field(r, f); }
  QColor labelColor(int r) const { return window->rowLabel(r)->palette().color(QPalette::Window); }
  // Types into a field without leaving it.
  void type(int r, TimerField f, const QString& keys) const {
    // Everything is selected first, so the keys replace the field's text instead of adding to it.
    TimerFieldEdit* edit = field(r, f);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, keys);
  }
  // Types into a field and leaves it with Tab.
  void enter(int r, TimerField f, const QString& keys) const {
    type(r, f, keys);
    // Tab leaves the field, which is where its entry rules are applied and the focus moves on.
    QTest::keyClick(field(r, f), Qt::Key_Tab);
  }
  void chooseWeekday(int r, const QString& choice) const {
    window->openWeekdayList(r);
    WeekdayList* list = window->weekdayList();
    // Setting the index alone does not emit activated, so the choice is signalled by hand as a
    // click would.
    list->setCurrentIndex(list->findText(choice));
    Q_EMIT list->activated(list->currentIndex());
  }
  void clickLabel(int r) const { QTest::mouseClick(window->rowLabel(r), Qt::LeftButton); }
  // A whole row as the operator fills it in, then made active by its label.
  void fillRow(int r, const TimerEntry& entry) {
    // Filled in tab order with the label last, because any change to an active row makes it
    // passive again.
    chooseWeekday(r, QString::fromStdString(entry.weekday));
    enter(r, TimerField::Month, QString::fromStdString(entry.month));
    enter(r, TimerField::Day, QString::fromStdString(entry.day));
    enter(r, TimerField::Hour, QString::fromStdString(entry.hour));
    enter(r, TimerField::Minute, QString::fromStdString(entry.minute));
    enter(r, TimerField::TextMemory, QString::fromStdString(entry.textMemory));
    if (entry.active) clickLabel(r);
  }
  // The object name of the focused widget, or an empty text when nothing has focus.
  QString focused() const { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }
};

// Builds a TimerEntry with the fields in the order the row shows them.
TimerEntry row(bool active, const char* weekday, const char* month, const char* day, const char* hour,
               const char* minute, const char* textMemory) {
  return {active, weekday, month, day, hour, minute, textMemory};
}

// Returns everything from the parameter block offset to the end of the image file, or nothing if
// the file is shorter than a full image.
Bytes storedBlock(const std::filesystem::path& imageFile) {
  const Bytes image = testing::readBytes(imageFile);
  if (image.size() < MemoryImage::size) return {};
  return Bytes(image.begin() + MemoryImage::parameterBlockOffset, image.end());
}

// The expected block depends on the column count, so it is built with the count the program uses.
Bytes blockOf(const TimerTable& table, std::uint8_t columns) {
  const ParameterBlock block = buildParameterBlock(table, columns);
  return Bytes(block.begin(), block.end());
}

// The menu entry gives no pointer to the window it opens, so the window is looked for among the
// visible top-level widgets; null if there is none.
Timerprogramm* openTimerWindowOnScreen() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* candidate = qobject_cast<Timerprogramm*>(window); candidate && candidate->isVisible()) return candidate;
  }
  return nullptr;
}

}  // namespace

class TimerWindowTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void opensFromTheEditorMenuAndGoesBack();
  void showsEveryControlWithNameAndCaption();
  void fitsTheSmallScreenInTwoBlocks();
  void leavingStoresTheBlockAndReopeningShowsIt();
  void changingAnActiveRowMakesItPassiveAtOnce();
  void rowLabelTestsTheRow_data();
  void rowLabelTestsTheRow();
  void fieldsFollowTheEntryRules_data();
  void fieldsFollowTheEntryRules();
  void refusedKeysAndPastedTextLeaveTheFieldAsItWas();
  void aFieldSelectsItsWholeTextOnFocus();
  void tabMovesAlongTheRowAndOnToTheNext();
  void weekdayListOpensBesideItsRow();
  void onlyOneAlBoxIsTicked();
  void clearingAllTimersAsksFirst();
  void timerFilesSaveAndOpen();
  void aFileThatIsNoTimerTableChangesNothing();
  void anImageFileThatCannotBeWrittenAsksBeforeLeaving();
  void sendAndReadAgainstTheEmulator();
  void aFailedSendKeepsTheTableAndTheImageFile();
  void rowLabelWorksFromTheKeyboard();
  void weekdayListShowsTheNormalPointerAndGivesTheOldOneBack();
  void f1OpensTheTimerSectionBesideTheWindow();
};

// Opens the window from the editor's menu entry, checks its frame, placement and buttons, then
// goes back through the menu action.
void TimerWindowTest::opensFromTheEditorMenuAndGoesBack() {
  testing::Program program(NoDevice);
  QPointer<texte> editor = program.window->openEditor();
  program.host.messages.clear();
  QVERIFY(editor->menus().timers->isEnabled());
  QCOMPARE(editor->menus().timers->text(), QString("Ti&mer programmieren"));
  editor->menus().timers->trigger();
  QPointer<Timerprogramm> window = openTimerWindowOnScreen();
  QVERIFY(!window.isNull());
  QCOMPARE(window->windowTitle(), QString("LX - Timerprogrammierung"));
  // Opening must leave no override cursor behind.
  QVERIFY(QApplication::overrideCursor() == nullptr);
  // A deliberate deviation: the original leaves the editor enabled under the timer window. Here the editor is
  // disabled and the window application modal, because the way back leads to the editor, which must not be
  // closed under the window, and because a simulation or a transfer started behind a window that fills the
  // screen would run unseen.
  QVERIFY(!editor->isEnabled());
  QVERIFY(window->isEnabled());
  QCOMPARE(window->windowModality(), Qt::ApplicationModal);
  const Qt::WindowFlags flags = window->windowFlags();
  // Without close, minimise and maximise buttons the window can only be left through its own
  // controls.
  QVERIFY(!(flags & Qt::WindowCloseButtonHint));
  QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
  QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
  QCOMPARE(window->palette().color(QPalette::Window), QColor(192, 192, 192));
  // The outer frame sits at the top left of the screen's available area, and equal minimum and
  // maximum sizes fix the window's size.
  QCOMPARE(window->frameGeometry().topLeft(), window->screen()->availableGeometry().topLeft());
  QCOMPARE(window->minimumSize(), window->maximumSize());
  // Without a port the display buttons are off; everything else works.
  QVERIFY(!window->findChild<QPushButton*>("Command2")->isEnabled());
  QVERIFY(!window->findChild<QPushButton*>("Command3")->isEnabled());
  QVERIFY(window->findChild<QPushButton*>("Command1")->isEnabled());
  QVERIFY(window->findChild<QPushButton*>("Command4")->isEnabled());

  // The menu entry leads back just like Command4, and must leave no message.
  window->findChild<QAction*>("ZumEditMenue")->trigger();
  QTRY_VERIFY(window.isNull());
  QVERIFY(editor->isEnabled());
  QVERIFY(program.host.messages.empty());
  editor->close();
  QTRY_VERIFY(editor.isNull());
}

void TimerWindowTest::showsEveryControlWithNameAndCaption() {
  TimerWindowOnEditor t(NoDevice);
  Timerprogramm* w = t.window;
  const QStringList headings{"WT ", "Monat", "Tag ", "Stunde", "Minute", "TS-Nr.", "AL"};
  // Both blocks carry the same headings; the trailing spaces in some are part of the expected
  // text.
  for (const QString block : {"WTlinks", "WTrechts"}) {
    for (int c = 0; c < headings.size(); ++c) {
      auto* heading = w->findChild<QLabel*>(QString("%1_%2").arg(block).arg(c));
      QVERIFY2(heading, qPrintable(block));
      QCOMPARE(heading->text(), headings[c]);
    }
    QCOMPARE(w->findChild<QLabel*>(block + "_0")->toolTip(), QString("Wochentag"));
  }
  QCOMPARE(w->findChild<QLabel*>("LegendeTextspeicher")->text(), QString("Textspeicher"));
  auto* passive = w->findChild<QLabel*>("LegendePassiv");
  auto* active = w->findChild<QLabel*>("LegendeAktiv");
  QCOMPARE(passive->text(), QString("Passiv"));
  QCOMPARE(passive->palette().color(QPalette::Window), Passive);
  QCOMPARE(active->text(), QString("Aktiv"));
  QCOMPARE(active->palette().color(QPalette::Window), Active);

  // The object names mix upper and lower case exactly as the window gives them.
  const std::vector<std::pair<const char*, TimerField>> arrays{
      {"Te1", TimerField::Weekday}, {"Te2", TimerField::Month}, {"te3", TimerField::Day},
      {"te4", TimerField::Hour},    {"Te5", TimerField::Minute}, {"Te6", TimerField::TextMemory}};
  for (int r = 1; r <= timerCount; ++r) {
    QLabel* label = w->findChild<QLabel*>(QString("La1_%1").arg(r));
    QCOMPARE(label, w->rowLabel(r));
    QCOMPARE(label->text(), QString("Timer %1").arg(r));
    QCOMPARE(label->toolTip(), QString(" Timer aktiv und passiv "));
    QCOMPARE(label->frameShape(), QFrame::Box);
    for (const auto& [name, f] : arrays) {
      QCOMPARE(w->findChild<TimerFieldEdit*>(QString("%1_%2").arg(name).arg(r)), w->field(r, f));
    }
    QVERIFY(w->field(r, TimerField::Weekday)->isReadOnly());
    // At most two characters fit into a minute field.
    QCOMPARE(w->field(r, TimerField::Minute)->maxLength(), 2);
    QCOMPARE(w->findChild<QCheckBox*>(QString("c2_%1").arg(r)), w->alBox(r));
  }
  QVERIFY(w->weekdayList()->isHidden());
  QStringList choices;
  for (int i = 0; i < w->weekdayList()->count(); ++i) choices << w->weekdayList()->itemText(i);
  QCOMPARE(choices, (QStringList{"tägl.", "Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa.", "So.", "Sa./So.", "Mo.-Fr."}));
  QCOMPARE(w->weekdayList()->palette().color(QPalette::Base), Passive);
  auto* te0 = w->findChild<QLineEdit*>("te0");
  // A tiny line edit without a frame; after a row passes its label test the focus goes here.
  QVERIFY(te0 && !te0->hasFrame() && te0->width() <= 2 && te0->height() <= 2);
  QVERIFY(w->progressPanel()->isHidden());
  QCOMPARE(w->progressPanel()->objectName(), QString("ssp"));
  QCOMPARE(w->progressPanel()->bar()->objectName(), QString("pi1"));

  auto* check1 = w->findChild<QCheckBox*>("Check1");
  QCOMPARE(check1->text(), QString("&Timerblock aktivieren"));
  QCOMPARE(check1->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  const std::vector<std::tuple<const char*, const char*, const char*>> buttons{
      {"Command2", "Timer &zur Anzeige senden", "Sendet Timerdaten an die Lumivox-Anzeige"},
      {"Command3", "Timer &aus Anzeige laden", nullptr},
      {"Command1", "Alle Timer &löschen", "Setzt alle Felder zurück"},
      {"Command4", "Zurück zum &Editmenü", nullptr}};
  for (const auto& [name, text, tip] : buttons) {
    auto* button = w->findChild<QPushButton*>(name);
    QCOMPARE(button->text(), QString(text));
    if (tip) QCOMPARE(button->toolTip(), QString(tip));
  }
  QMenu* menu = w->findChild<QMenu*>("Datei");
  QCOMPARE(menu->title(), QString("Datei"));
  QStringList entries;
  for (QAction* action : menu->actions()) entries << (action->isSeparator() ? "-" : action->text());
  QCOMPARE(entries, (QStringList{"Timertabelle speichern unter", "Timertabelle öffnen", "-", "Zum Edit-Menü"}));

  // Every control can be found by name and is announced in German.
  for (QWidget* control : w->findChildren<QWidget*>()) {
    if (!qobject_cast<QLineEdit*>(control) && !qobject_cast<QAbstractButton*>(control) &&
        !qobject_cast<QComboBox*>(control)) {
      continue;
    }
    // Qt's own parts of the menu bar and of the list are not the window's controls.
    if (control->objectName().startsWith("qt_") || control->parentWidget() == w->weekdayList()) continue;
    QVERIFY2(!control->objectName().isEmpty(), qPrintable(control->metaObject()->className()));
    QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
  }
}

void TimerWindowTest::fitsTheSmallScreenInTwoBlocks() {
  TimerWindowOnEditor t(NoDevice);
  Timerprogramm* w = t.window;
  // Room for the frame and a task bar on 1366 x 768.
  QVERIFY2(w->minimumSizeHint().width() <= 1366 && w->minimumSizeHint().height() <= 700,
           qPrintable(QString("%1 x %2").arg(w->minimumSizeHint().width()).arg(w->minimumSizeHint().height())));
  const auto at = [w](QWidget* control) { return control->mapTo(w, QPoint(0, 0)); };
  for (int r = 1; r <= timerCount; ++r) {
    // Rows 1 to 16 form the left block and the rest the right one; every row lines up with its
    // block's first row and lies below the row before it.
    const int first = r <= 16 ? 1 : 17;
    QCOMPARE(at(w->rowLabel(r)).x(), at(w->rowLabel(first)).x());
    if (r != first) QVERIFY(at(w->rowLabel(r)).y() > at(w->rowLabel(r - 1)).y());
  }
  // The right block starts at the same height as the left one and wholly to the right of the left
  // block's AL boxes.
  QCOMPARE(at(w->rowLabel(17)).y(), at(w->rowLabel(1)).y());
  QVERIFY(at(w->rowLabel(17)).x() > at(w->alBox(1)).x() + w->alBox(1)->width());
  // The buttons come below the last row, inside the window.
  QPushButton* back = w->findChild<QPushButton*>("Command4");
  // Row 16 is the lowest of the left block, so the button must come after it and end inside the
  // window.
  QVERIFY(at(back).y() > at(w->rowLabel(16)).y());
  QVERIFY(at(back).y() + back->height() <= w->height());
}

void TimerWindowTest::leavingStoresTheBlockAndReopeningShowsIt() {
  // Clears the window first, fills two rows, ticks AL on row 20 and switches the block on, then
  // checks that leaving and reopening keeps all of it.
  TimerWindowOnEditor t(NoDevice);
  // A new image file holds zeros: rows without a weekday, which are stored as daily. Cleared rows come back
  // exactly as they were.
  QCOMPARE(t.window->table().row(1).weekday, std::string());
  // The clearing question is answered Yes by the recording host.
  t.program.host.answers = {true};
  t.window->findChild<QPushButton*>("Command1")->click();
  t.program.host.messages.clear();
  TimerTable expected;
  t.fillRow(3, row(true, "Mo.-Fr.", "xx", "xx", "07", "30", "12"));
  t.fillRow(20, row(false, "So.", "12", "24", "18", "x5", "61"));
  t.window->alBox(20)->click();
  t.window->findChild<QCheckBox*>("Check1")->click();
  QVERIFY(t.program.host.messages.empty());

  expected.blockOn = true;
  expected.row(3) = row(true, "Mo.-Fr.", "xx", "xx", "07", "30", "12");
  expected.row(20) = row(false, "So.", "12", "24", "18", "x5", "61");
  expected.alRow = 20;
  QCOMPARE(t.window->table(), expected);

  t.reopen();
  QVERIFY(t.program.host.messages.empty());
  // Reopening passed through Command4, so the image file must hold the block built for the
  // program's column count.
  QVERIFY(storedBlock(t.imageFile()) == blockOf(expected, t.program.start.settings.columnCount));
  QCOMPARE(t.window->table(), expected);
  QCOMPARE(t.labelColor(3), Active);
  QCOMPARE(t.labelColor(20), Passive);
  QCOMPARE(t.field(3, TimerField::Weekday)->text(), QString("Mo.-Fr."));
  QCOMPARE(t.field(20, TimerField::Minute)->text(), QString("x5"));
  QVERIFY(t.window->alBox(20)->isChecked());
  QVERIFY(!t.window->alBox(3)->isChecked());
  QVERIFY(t.window->findChild<QCheckBox*>("Check1")->isChecked());
}

void TimerWindowTest::changingAnActiveRowMakesItPassiveAtOnce() {
  // Any edit to an active row makes it passive at once; leaving a field unchanged does not.
  TimerWindowOnEditor t(NoDevice);
  t.fillRow(4, row(true, "tägl.", "xx", "xx", "06", "00", "01"));
  QCOMPARE(t.labelColor(4), Active);
  // A single key without leaving the field is already a change.
  t.type(4, TimerField::Minute, "1");
  QCOMPARE(t.labelColor(4), Passive);
  QVERIFY(!t.window->table().row(4).active);
  // Leaving a field unchanged keeps the row active; a chosen weekday is a change too.
  t.clickLabel(4);
  QCOMPARE(t.labelColor(4), Active);
  t.field(4, TimerField::Hour)->setFocus();
  // Tab through the unchanged hour field runs the leave rules without changing anything.
  QTest::keyClick(t.field(4, TimerField::Hour), Qt::Key_Tab);
  QCOMPARE(t.labelColor(4), Active);
  t.chooseWeekday(4, "Mo.");
  QCOMPARE(t.labelColor(4), Passive);
  // Clicking the label of an active row makes it passive.
  t.clickLabel(4);
  QCOMPARE(t.labelColor(4), Active);
  t.clickLabel(4);
  QCOMPARE(t.labelColor(4), Passive);
  QVERIFY(t.program.host.messages.empty());
}

// Each row gives the weekday, month and day of row 9, the expected message and the field that
// should have focus after the label click.
void TimerWindowTest::rowLabelTestsTheRow_data() {
  QTest::addColumn<QString>("weekday");
  QTest::addColumn<QString>("month");
  QTest::addColumn<QString>("day");
  // Two column titles share the "unlogischer Bezug !" title; e.g. 30 February fails on the day,
  // while 29 February and 31 with "xx" as month pass.
  QTest::addColumn<QString>("message");  // empty: the row becomes active
  QTest::addColumn<QString>("focus");
  const QString title = "unlogischer Bezug !|";
  QTest::newRow("month 00") << "Mo.-Fr." << "00" << "01" << title + "Im Feld 'Monat' steht kein gültiger Wert !"
                            << "Te2_9";
  QTest::newRow("day 00") << "Mo." << "05" << "00" << title + "Im Feld 'Tag' steht kein gültiger Wert !" << "te3_9";
  QTest::newRow("30 February") << "Mo." << "02" << "30" << title + "Der Monat Februar hat max. 29 Tage !" << "te3_9";
  QTest::newRow("29 February") << "Mo." << "02" << "29" << QString() << "te0";
  QTest::newRow("31 every month") << "tägl." << "xx" << "31" << QString() << "te0";
  QTest::newRow("31 June") << "Sa." << "06" << "31" << title + "Der Monat Juni  hat nur 30 Tage !" << "te3_9";
  QTest::newRow("31 November") << "Sa." << "11" << "31" << title + "Der Monat November  hat nur 30 Tage !"
                               << "te3_9";
  QTest::newRow("no weekday") << "" << "01" << "01" << title + "Im Feld 'Wochentag' steht kein gültiger Wert !"
                              << "Co1";
}

// Enters the values, parks focus on the block switch and clicks the row label; on success the row
// turns active and focus lands on te0.
void TimerWindowTest::rowLabelTestsTheRow() {
  QFETCH(QString, weekday);
  QFETCH(QString, month);
  QFETCH(QString, day);
  QFETCH(QString, message);
  QFETCH(QString, focus);
  TimerWindowOnEditor t(NoDevice);
  if (!weekday.isEmpty()) t.chooseWeekday(9, weekday);
  t.enter(9, TimerField::Month, month);
  t.enter(9, TimerField::Day, day);
  // Focus starts on the block switch, so the focus seen afterwards comes from the label test and
  // not from the entry.
  t.window->findChild<QCheckBox*>("Check1")->setFocus();
  // Messages from entering the fields are dropped; only those of the label test are compared.
  t.program.host.messages.clear();
  t.clickLabel(9);
  if (message.isEmpty()) {
    QVERIFY(t.program.host.messages.empty());
    QCOMPARE(t.labelColor(9), Active);
  } else {
    QCOMPARE(t.program.host.messages, Messages{message.toStdString()});
    QCOMPARE(t.labelColor(9), Passive);
  }
  // "Co1" stands for the row with no weekday: the weekday list opens instead of a field getting
  // focus.
  if (focus == "Co1") {
    QVERIFY(t.window->weekdayList()->isVisible());
    // QTRY waits until the list's popup view has been shown.
    QTRY_VERIFY(t.window->weekdayList()->view()->isVisible());
    QCOMPARE(t.field(9, TimerField::Weekday)->text(), QString());
  } else {
    QTRY_COMPARE(t.focused(), focus);
  }
}

// Keys typed into a field of row 2, the text shown after Tab, the message and where focus ends:
// "5" shows as "05", "1x" as "xx", nothing as "00", and an out-of-range value shows "00" with
// focus back in its field.
void TimerWindowTest::fieldsFollowTheEntryRules_data() {
  QTest::addColumn<int>("field");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("shown");    // the field's text after leaving it
  QTest::addColumn<QString>("message");  // empty: none
  QTest::addColumn<QString>("focus");    // where the focus ends
  const QString title = "   Fehleingabe !|";
  const int month = static_cast<int>(TimerField::Month);
  const int day = static_cast<int>(TimerField::Day);
  const int hour = static_cast<int>(TimerField::Hour);
  const int minute = static_cast<int>(TimerField::Minute);
  const int memory = static_cast<int>(TimerField::TextMemory);
  QTest::newRow("month 5") << month << "5" << "05" << QString() << "te3_2";
  QTest::newRow("month X") << month << "X" << "xx" << QString() << "te3_2";
  QTest::newRow("month 1x") << month << "1x" << "xx" << QString() << "te3_2";
  QTest::newRow("month empty") << month << "" << "00" << QString() << "te3_2";
  QTest::newRow("month 13") << month << "13"
                            << "00"
                            << title + "Der Wert muß zwischen 1 und 12 liegen, 'xx' für jeden Monat oder 'LEER' sein"
                            << "Te2_2";
  QTest::newRow("day 32") << day << "32" << "00"
                          << title + "Der Wert muß zwischen 1 und 31 liegen,'xx' für jeden Tag oder 'LEER' sein"
                          << "te3_2";
  QTest::newRow("hour 24") << hour << "24" << "00"
                           << title + "Der Wert muß zwischen 0 und 23 liegen, 'xx' für jede Stunde oder 'LEER' sein"
                           << "te4_2";
  // Letters are refused as they are typed, so of "a7b" only the 7 arrives and shows as "07".
  QTest::newRow("hour letters refused") << hour << "a7b" << "07" << QString() << "Te5_2";
  QTest::newRow("minute 5 goes on") << minute << "5" << "05" << QString() << "Te6_2";
  QTest::newRow("minute x5") << minute << "x5" << "x5" << QString() << "Te6_2";
  QTest::newRow("minute 5x") << minute << "5x" << "5x" << QString() << "Te6_2";
  QTest::newRow("minute 60") << minute << "60" << "00"
                             << title + "Der Wert muß zwischen 0 und 59 liegen, 'x'*Min., Min*'x' oder 'LEER' sein"
                             << "Te5_2";
  // Values up to 50 pass, as do 61 and 62; 51 is refused with the message below.
  QTest::newRow("memory 50") << memory << "50" << "50" << QString() << "c2_2";
  QTest::newRow("memory 61") << memory << "61" << "61" << QString() << "c2_2";
  QTest::newRow("memory x refused") << memory << "x3" << "03" << QString() << "c2_2";
  QTest::newRow("memory 51") << memory << "51" << "00"
                             << title + "Der Wert muß zwischen 0 und 50 liegen 61, 62 oder 'LEER' sein" << "Te6_2";
}

void TimerWindowTest::fieldsFollowTheEntryRules() {
  QFETCH(int, field);
  QFETCH(QString, keys);
  QFETCH(QString, shown);
  QFETCH(QString, message);
  QFETCH(QString, focus);
  TimerWindowOnEditor t(NoDevice);
  const auto f = static_cast<TimerField>(field);
  // Types into row 2 and leaves with Tab, then compares the field's text, the table's text for
  // that field and the messages.
  t.enter(2, f, keys);
  // QTRY allows the focus move to finish through the event queue.
  QTRY_COMPARE(t.focused(), focus);
  QCOMPARE(t.field(2, f)->text(), shown);
  QCOMPARE(QString::fromStdString(fieldText(t.window->table().row(2), f)), shown);
  QCOMPARE(t.program.host.messages, message.isEmpty() ? Messages{} : Messages{message.toStdString()});
}

// Refused keys and a refused paste leave "12"; an accepted paste of "X" shows as lower case "x".
void TimerWindowTest::refusedKeysAndPastedTextLeaveTheFieldAsItWas() {
  TimerWindowOnEditor t(NoDevice);
  t.enter(6, TimerField::Hour, "12");
  TimerFieldEdit* hour = t.field(6, TimerField::Hour);
  hour->setFocus();
  // Puts the cursor at the end without a selection, so the typed keys would be added after "12".
  hour->end(false);
  QTest::keyClicks(hour, "q!");
  QCOMPARE(hour->text(), QString("12"));
  QApplication::clipboard()->setText("1a");
  hour->selectAll();
  // The whole pasted "1a" is refused, not just its letter.
  hour->paste();
  QCOMPARE(hour->text(), QString("12"));
  QApplication::clipboard()->setText("X");
  hour->selectAll();
  hour->paste();
  QCOMPARE(hour->text(), QString("x"));
  // The weekday field takes no typing at all.
  t.chooseWeekday(6, "Do.");
  // The weekday field is read only; only the list changes it.
  TimerFieldEdit* weekday = t.field(6, TimerField::Weekday);
  weekday->setFocus();
  QTest::keyClicks(weekday, "Mo");
  QCOMPARE(weekday->text(), QString("Do."));
  QCOMPARE(t.window->table().row(6).weekday, std::string("Do."));
}

// A click into the day field selects its whole text, and so does reaching the hour field with Tab.
void TimerWindowTest::aFieldSelectsItsWholeTextOnFocus() {
  TimerWindowOnEditor t(NoDevice);
  t.enter(8, TimerField::Day, "17");
  TimerFieldEdit* day = t.field(8, TimerField::Day);
  t.field(8, TimerField::Hour)->setFocus();
  // The click lands near the left edge, where plain clicking would only place the cursor.
  QTest::mouseClick(day, Qt::LeftButton, {}, QPoint(2, day->height() / 2));
  QTRY_COMPARE(day->selectedText(), QString("17"));
  QTest::keyClick(day, Qt::Key_Tab);
  QTRY_COMPARE(t.field(8, TimerField::Hour)->selectedText(), QString("00"));
}

void TimerWindowTest::tabMovesAlongTheRowAndOnToTheNext() {
  TimerWindowOnEditor t(NoDevice);
  QStringList expected;
  // Expected order: the six fields and the AL box of rows 1 and 2, each followed by the next row's
  // label, ending at row 3's weekday field, 17 stops in all.
  for (const int r : {1, 2}) {
    for (const char* name : {"Te1", "Te2", "te3", "te4", "Te5", "Te6", "c2"}) expected << QString("%1_%2").arg(name).arg(r);
    // Each row starts with its label, which Space or Enter makes active or passive.
    expected << QString("La1_%1").arg(r + 1);
  }
  expected << "Te1_3";
  t.field(1, TimerField::Weekday)->setFocus();
  QStringList visited{t.focused()};
  while (visited.size() < expected.size()) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Waits until the weekday list is hidden before recording the focus, so no open list falls
    // into the recorded order.
    QTRY_COMPARE(t.window->weekdayList()->isVisible(), false);
    visited << t.focused();
  }
  QCOMPARE(visited, expected);
  // The last row of the left block goes on to the first of the right one; the last row to the switch.
  t.window->alBox(16)->setFocus();
  QTest::keyClick(t.window->alBox(16), Qt::Key_Tab);
  QCOMPARE(t.focused(), QString("La1_17"));
  t.window->alBox(32)->setFocus();
  QTest::keyClick(t.window->alBox(32), Qt::Key_Tab);
  QCOMPARE(t.focused(), QString("Check1"));
}

// Clicking row 21's weekday field opens the list next to the field's right edge; choosing takes
// the text, hides the list and moves to the month.
void TimerWindowTest::weekdayListOpensBesideItsRow() {
  TimerWindowOnEditor t(NoDevice);
  TimerFieldEdit* weekday = t.field(21, TimerField::Weekday);
  QTest::mouseClick(weekday, Qt::LeftButton);
  WeekdayList* list = t.window->weekdayList();
  QVERIFY(list->isVisible());
  // Both points are mapped into window coordinates; the list's top left must equal the field's top
  // right.
  QCOMPARE(list->mapTo(t.window, QPoint(0, 0)), weekday->mapTo(t.window, QPoint(weekday->width(), 0)));
  QTRY_VERIFY(list->view()->isVisible());
  // Choosing takes the text into the row, makes it passive and goes on to the month.
  list->setCurrentIndex(list->findText("Sa./So."));
  Q_EMIT list->activated(list->currentIndex());
  QCOMPARE(weekday->text(), QString("Sa./So."));
  QCOMPARE(t.window->table().row(21).weekday, std::string("Sa./So."));
  QTRY_COMPARE(t.focused(), QString("Te2_21"));
  QVERIFY(list->isHidden());
  // From the keyboard: Space on a weekday field opens the list; leaving it hides it and changes nothing.
  t.field(5, TimerField::Weekday)->setFocus();
  QTest::keyClick(t.field(5, TimerField::Weekday), Qt::Key_Space);
  QVERIFY(list->isVisible());
  QTRY_VERIFY(list->view()->isVisible());
  list->hidePopup();
  t.field(5, TimerField::Hour)->setFocus();
  QVERIFY(list->isHidden());
  QCOMPARE(t.field(5, TimerField::Weekday)->text(), QString());
}

// Ticking a second AL box unticks the first, and unticking the only ticked one leaves no AL row in
// the table.
void TimerWindowTest::onlyOneAlBoxIsTicked() {
  TimerWindowOnEditor t(NoDevice);
  t.window->alBox(3)->click();
  t.window->alBox(7)->click();
  for (int r = 1; r <= timerCount; ++r) QCOMPARE(t.window->alBox(r)->isChecked(), r == 7);
  QCOMPARE(t.window->table().alRow, std::optional<int>(7));
  t.window->alBox(7)->click();
  QCOMPARE(t.window->table().alRow, std::nullopt);
  for (int r = 1; r <= timerCount; ++r) QVERIFY(!t.window->alBox(r)->isChecked());
}

// Clearing asks first: No keeps the table, the active label and the field texts; Yes leaves the
// default table shown as "tägl." and "00", passive and unticked.
void TimerWindowTest::clearingAllTimersAsksFirst() {
  TimerWindowOnEditor t(NoDevice);
  t.fillRow(1, row(true, "Fr.", "03", "04", "05", "06", "07"));
  t.window->alBox(1)->click();
  t.window->findChild<QCheckBox*>("Check1")->click();
  const TimerTable before = t.window->table();
  // The question is recorded with an empty title, hence the leading "|".
  const std::string question = "|Sollen wirklich alle Timer gelöscht werden ";
  t.program.host.answers = {false};
  t.window->findChild<QPushButton*>("Command1")->click();
  QCOMPARE(t.program.host.messages, Messages{question});
  QCOMPARE(t.window->table(), before);
  QCOMPARE(t.labelColor(1), Active);
  QCOMPARE(t.field(1, TimerField::Day)->text(), QString("04"));

  t.program.host.answers = {true};
  t.window->findChild<QPushButton*>("Command1")->click();
  QCOMPARE(t.window->table(), TimerTable{});
  QCOMPARE(t.labelColor(1), Passive);
  QCOMPARE(t.field(1, TimerField::Weekday)->text(), QString("tägl."));
  QCOMPARE(t.field(1, TimerField::Day)->text(), QString("00"));
  QVERIFY(!t.window->alBox(1)->isChecked());
  QVERIFY(!t.window->findChild<QCheckBox*>("Check1")->isChecked());
}

// The file dialog is replaced by a function that records which dialog was asked for and returns
// the prepared answer.
void TimerWindowTest::timerFilesSaveAndOpen() {
  TimerWindowOnEditor t(NoDevice);
  t.fillRow(2, row(true, "Di.", "xx", "15", "xx", "3x", "62"));
  t.fillRow(30, row(false, "Mo.-Fr.", "01", "02", "03", "04", "05"));
  t.window->alBox(2)->click();
  t.window->findChild<QCheckBox*>("Check1")->click();
  const TimerTable saved = t.window->table();
  const std::filesystem::path file = t.program.dataDir / "woche";
  std::vector<TimerFileChoice> asked;
  std::optional<std::filesystem::path> answer = file;
  t.window->chooseTimerFile = [&](TimerFileChoice choice) {
    asked.push_back(choice);
    return answer;
  };
  t.window->findChild<QAction*>("TimertabelleSpeichern")->trigger();
  // Saving must write exactly the bytes that timerTableFileBytes builds for the table.
  QCOMPARE(testing::readBytes(file), timerTableFileBytes(saved));

  t.program.host.answers = {true};
  t.window->findChild<QPushButton*>("Command1")->click();
  // Opening is done after clearing, so everything shown afterwards comes from the file.
  t.window->findChild<QAction*>("TimertabelleOeffnen")->trigger();
  TimerTable expected = saved;
  // The table read from the file has no AL row, and the AL box of row 2 stays unticked.
  expected.alRow.reset();
  QCOMPARE(t.window->table(), expected);
  QCOMPARE(t.labelColor(2), Active);
  QCOMPARE(t.labelColor(30), Passive);
  QCOMPARE(t.field(2, TimerField::Minute)->text(), QString("3x"));
  QVERIFY(t.window->findChild<QCheckBox*>("Check1")->isChecked());
  QVERIFY(!t.window->alBox(2)->isChecked());

  // Cancelled dialogs read and write nothing.
  answer.reset();
  std::filesystem::remove(file);
  t.window->findChild<QAction*>("TimertabelleSpeichern")->trigger();
  t.window->findChild<QAction*>("TimertabelleOeffnen")->trigger();
  QVERIFY(!std::filesystem::exists(file));
  QCOMPARE(t.window->table(), expected);
  // Four calls in order: save and open that were answered, then save and open that were cancelled.
  QCOMPARE(asked, (std::vector<TimerFileChoice>{TimerFileChoice::Save, TimerFileChoice::Open, TimerFileChoice::Save,
                                                TimerFileChoice::Open}));
  // The only message is the clearing question; cancelling reports nothing.
  QCOMPARE(t.program.host.messages, Messages{"|Sollen wirklich alle Timer gelöscht werden "});
}

// A plain text file is reported as no timer table and the table stays; a save into a missing
// folder gives one message and also leaves the table.
void TimerWindowTest::aFileThatIsNoTimerTableChangesNothing() {
  TimerWindowOnEditor t(NoDevice);
  t.fillRow(11, row(true, "So.", "xx", "xx", "xx", "xx", "09"));
  const TimerTable before = t.window->table();
  const std::filesystem::path notATable = t.program.dataDir / "texte.tsp";
  // Two letters and a line end, bytes that timerTableFileBytes would not produce for a table.
  testing::writeBytes(notATable, Bytes{'H', 'a', 'l', 'l', 'o', '\r', '\n'});
  t.window->openTimerFile(notATable);
  QCOMPARE(t.program.host.messages, Messages{"Fehler|Die Datei " + notATable.string() +
                                             " ist keine Timertabelle "});
  QCOMPARE(t.window->table(), before);
  QCOMPARE(t.labelColor(11), Active);

  // A file that cannot be written is reported; the table stays.
  t.program.host.messages.clear();
  t.window->saveTimerFile(t.program.dataDir / "fehlt" / "woche");
  QCOMPARE(t.program.host.messages.size(), std::size_t(1));
  QCOMPARE(t.window->table(), before);
}

void TimerWindowTest::anImageFileThatCannotBeWrittenAsksBeforeLeaving() {
  TimerWindowOnEditor t(NoDevice);
  t.enter(1, TimerField::Hour, "08");
  // A folder in place of the image file, so storing the block on leaving fails.
  std::filesystem::remove(t.imageFile());
  std::filesystem::create_directory(t.imageFile());
  // Answering No keeps the window open with the editor disabled and the entered text intact; Yes
  // then leaves anyway.
  t.program.host.answers = {false};
  t.window->findChild<QPushButton*>("Command4")->click();
  QCOMPARE(t.program.host.messages.size(), std::size_t(1));
  // The message must name anzeige.dat.
  QVERIFY(t.program.host.messages[0].find("anzeige.dat") != std::string::npos);
  QVERIFY(!t.window.isNull());
  QVERIFY(t.window->isVisible());
  QVERIFY(!t.editor->isEnabled());
  QCOMPARE(t.field(1, TimerField::Hour)->text(), QString("08"));

  t.program.host.answers = {true};
  t.window->findChild<QPushButton*>("Command4")->click();
  QTRY_VERIFY(t.window.isNull());
  QVERIFY(t.editor->isEnabled());
}

void TimerWindowTest::sendAndReadAgainstTheEmulator() {
  QTemporaryDir emulatorDir;
  const QString memory = emulatorDir.filePath("memory.bin");
  // A sign that listens again at once after storing, so the program's search right after the command line
  // finds it.
  testing::EmulatorProcess emulator({"--memory", memory, "--columns", "95", "--busy-ms", "0"});
  QVERIFY(!emulator.device().isEmpty());
  TimerTable sent;
  sent.blockOn = true;
  sent.row(1) = row(true, "tägl.", "xx", "xx", "06", "00", "01");
  sent.row(5) = row(true, "Mo.-Fr.", "xx", "xx", "07", "30", "12");
  // Row 20 is never filled in; the clearing before filling leaves it in this state, which is what
  // the sign sends back.
  sent.row(20) = row(false, "tägl.", "00", "00", "00", "00", "00");
  sent.row(32) = row(false, "Sa./So.", "12", "24", "18", "x5", "61");
  sent.alRow = 5;
  {
    TimerWindowOnEditor t(emulator.device());
    QCOMPARE(t.program.start.settings.columnCount, std::uint8_t(95));
    QVERIFY(t.window->findChild<QPushButton*>("Command2")->isEnabled());
    // Cleared rows read back as they were sent; rows without a weekday would come back daily.
    t.program.host.answers = {true};
    t.window->findChild<QPushButton*>("Command1")->click();
    t.program.host.messages.clear();
    t.fillRow(1, sent.row(1));
    t.fillRow(5, sent.row(5));
    t.fillRow(32, sent.row(32));
    t.window->alBox(5)->click();
    t.window->findChild<QCheckBox*>("Check1")->click();
    // The window's table must equal the table to be sent before Command2 sends it.
    QCOMPARE(t.window->table(), sent);
    t.window->findChild<QPushButton*>("Command2")->click();
    QCOMPARE(t.program.host.messages, Messages{});
    // The emulator stores what it received a little after the last byte has left this program.
    const auto signHoldsTheBlock = [&] {
      const Bytes image = testing::readBytes(memory.toStdString());
      return image.size() == std::size_t(MemoryImage::size) &&
             Bytes(image.begin() + MemoryImage::parameterBlockOffset, image.end()) == blockOf(sent, 95);
    };
    // Polls the emulator's memory file for up to 5 s until it holds a whole image whose parameter
    // block equals the one built for 95 columns.
    QTRY_VERIFY_WITH_TIMEOUT(signHoldsTheBlock(), 5000);
    // A successful send also stores the same block in the program's own image file.
    QVERIFY(storedBlock(t.imageFile()) == blockOf(sent, 95));
    QVERIFY(t.window->isEnabled());
  }

  QTemporaryDir cliDir;
  const QString fetched = cliDir.filePath("geholt");
  // Runs the command line tool with its own data directory against the emulator, showing its error
  // output if the exit code is not 0.
  const auto runCli = [&](const QStringList& command) {
    QProcess cli;
    cli.start(LUMIVOX_CLI_PATH, QStringList{"--data-dir", cliDir.path(), "--device", emulator.device()} + command);
    QVERIFY(cli.waitForFinished(60000));
    QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());
  };
  runCli({"fetch-timers", fetched});
  TimerTable withoutMark = sent;
  withoutMark.alRow.reset();
  // The fetched file holds the sent table without the AL mark.
  QVERIFY(testing::readBytes(fetched.toStdString()) == timerTableFileBytes(withoutMark));

  TimerTable other;
  other.row(2) = row(true, "Do.", "04", "30", "23", "59", "50");
  other.row(17) = row(false, "Mi.", "xx", "01", "xx", "4x", "62");
  const QString otherFile = cliDir.filePath("andere");
  testing::writeBytes(otherFile.toStdString(), timerTableFileBytes(other));
  // A different table is sent by the command line tool, then read back by a fresh program through
  // Command3.
  runCli({"send-timers", otherFile});
  {
    TimerWindowOnEditor t(emulator.device());
    QVERIFY(t.window->findChild<QPushButton*>("Command3")->isEnabled());
    t.window->findChild<QPushButton*>("Command3")->click();
    QCOMPARE(t.program.host.messages, Messages{});
    QVERIFY(t.window->progressPanel()->isHidden());
    // After reading, the model reports the image as fetched and the progress panel is hidden
    // again.
    QVERIFY(t.program.context->model.imageFetched());
    // send-timers keeps the AL mark the sign had.
    other.alRow = 5;
    QCOMPARE(t.window->table(), other);
    QCOMPARE(t.labelColor(2), Active);
    QCOMPARE(t.labelColor(17), Passive);
    QCOMPARE(t.field(17, TimerField::Minute)->text(), QString("4x"));
    // The table from the file had the block switched off, and so does the table read back.
    QVERIFY(!t.window->findChild<QCheckBox*>("Check1")->isChecked());
  }
}

void TimerWindowTest::aFailedSendKeepsTheTableAndTheImageFile() {
  // Started with a fault option; sending must report a transfer error once and leave the table,
  // the image file and an enabled window as they were.
  testing::EmulatorProcess emulator({"--fault", "silence,skip=1,persistent"});
  QVERIFY(!emulator.device().isEmpty());
  TimerWindowOnEditor t(emulator.device());
  // Taken before any change, so the comparison after the failed send covers the whole file.
  const Bytes imageBefore = testing::readBytes(t.imageFile());
  t.fillRow(6, row(true, "Mi.", "xx", "xx", "12", "00", "03"));
  const TimerTable table = t.window->table();
  t.window->findChild<QPushButton*>("Command2")->click();
  QCOMPARE(t.program.host.messages, Messages{" Ein Problem| Fehler in der Datenübertragung !"});
  QCOMPARE(t.window->table(), table);
  QVERIFY(testing::readBytes(t.imageFile()) == imageBefore);
  QVERIFY(t.window->isEnabled());
}

// The row label takes focus from Tab and is switched with Space or Return; while focused its frame
// is 2 pixels wide, otherwise 1.
void TimerWindowTest::rowLabelWorksFromTheKeyboard() {
  TimerWindowOnEditor t(NoDevice);
  t.chooseWeekday(2, "Mo.");
  t.enter(2, TimerField::Month, "05");
  t.enter(2, TimerField::Day, "10");
  t.window->alBox(1)->setFocus();
  QTest::keyClick(t.window->alBox(1), Qt::Key_Tab);
  QCOMPARE(t.focused(), QString("La1_2"));
  QCOMPARE(t.window->rowLabel(2)->lineWidth(), 2);
  t.program.host.messages.clear();
  QTest::keyClick(t.window->rowLabel(2), Qt::Key_Space);
  QVERIFY(t.program.host.messages.empty());
  QCOMPARE(t.labelColor(2), Active);
  // The accessible description follows the state: "aktiv" or "passiv".
  QCOMPARE(t.window->rowLabel(2)->accessibleDescription(), QString("aktiv"));
  QCOMPARE(t.focused(), QString("La1_2"));
  QTest::keyClick(t.window->rowLabel(2), Qt::Key_Return);
  QCOMPARE(t.labelColor(2), Passive);
  QCOMPARE(t.window->rowLabel(2)->accessibleDescription(), QString("passiv"));
  QTest::keyClick(t.window->rowLabel(2), Qt::Key_Tab);
  QCOMPARE(t.window->rowLabel(2)->lineWidth(), 1);

  // A row that fails its test stays passive and the focus goes where the message says.
  t.chooseWeekday(3, "Di.");
  t.window->rowLabel(3)->setFocus(Qt::TabFocusReason);
  QTest::keyClick(t.window->rowLabel(3), Qt::Key_Space);
  QCOMPARE(t.program.host.messages, Messages{"unlogischer Bezug !|Im Feld 'Monat' steht kein gültiger Wert !"});
  QCOMPARE(t.labelColor(3), Passive);
  QTRY_COMPARE(t.focused(), QString("Te2_3"));
}

// While the list is open the pointer is the normal one; the pointer shown before comes back when it closes.
void TimerWindowTest::weekdayListShowsTheNormalPointerAndGivesTheOldOneBack() {
  TimerWindowOnEditor t(NoDevice);
  // A wait cursor is pushed first; the list replaces it with the arrow while open and gives the
  // wait cursor back when it closes.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  t.window->openWeekdayList(4);
  QVERIFY(t.window->weekdayList()->isVisible());
  QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
  t.chooseWeekday(4, "Sa.");
  QVERIFY(!t.window->weekdayList()->isVisible());
  QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  // Removes this test's own override, leaving none.
  QApplication::restoreOverrideCursor();
  QCOMPARE(QApplication::overrideCursor(), nullptr);
  // With the normal pointer there is nothing to change or give back.
  t.window->openWeekdayList(5);
  QCOMPARE(QApplication::overrideCursor(), nullptr);
  t.window->weekdayList()->hidePopup();
  t.field(5, TimerField::Month)->setFocus();
  QVERIFY(t.window->weekdayList()->isHidden());
  QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TimerWindowTest::f1OpensTheTimerSectionBesideTheWindow() {
  TimerWindowOnEditor t(NoDevice);
  // Puts the help page into the data directory, where the help window looks for it.
  testing::installHelpPage(t.program.dataDir);
  // F1 pressed in a field opens the help at the fragment kontext150, whose heading names the timer
  // programming.
  QTest::keyClick(t.field(6, TimerField::Hour), Qt::Key_F1);
  QPointer<HelpWindow> help = testing::shownHelpWindow();
  QVERIFY(!help.isNull());
  QCOMPARE(help->browser()->source().fragment(), QString("kontext150"));
  QVERIFY(testing::headingShown(*help, "Timerprogrammierung"));
  // The window is application modal: the help is one of its windows, so that it can be used beside it.
  QCOMPARE(help->parentWidget(), t.window.data());
  help->close();
}

// Creates the application object and runs every private slot as a test.
QTEST_MAIN(TimerWindowTest)
#include "timer_window_test.moc"
