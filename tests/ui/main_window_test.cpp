/*
 * Drives the main window hm and the port settings dialog COM_setzen through the Program fixture.
 * Each test starts either with a device path that cannot exist, so the start-up search finds no
 * sign, or with an emulator process that serves one. The tests read labels, label colours, the
 * messages the recording host collected and the settings file the program writes. A modal dialog
 * is worked by a zero-delay timer that fires inside the dialog's own event loop, so the calling
 * test resumes only once the dialog has closed. Results come back through flags, because a failed
 * QVERIFY inside the lambda only leaves the lambda.
 */
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "app/settings_file.h"
#include "common/data_file_names.h"
#include "tests/support/emulator_process.h"
#include "tests/support/help_fixture.h"
#include "tests/support/program_fixture.h"
#include "ui/com_setzen.h"
#include "ui/hm.h"
#include "ui/zeit.h"

using namespace lumivox;

namespace {

// Reads the WindowText role of the label's palette, the colour the highlighting tests compare.
QColor textColor(QLabel* label) { return label->palette().color(QPalette::WindowText); }

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void withoutSign();
  void withSign();
  void signHeldByAnotherProgram();
  void highlighting();
  void rightButtonDoesNothing();
  void portSettingsPreselection();
  void portSettingsOkWritesPortAndSettings();
  void helpButtonAndF1OpenTheMainMenuSection();
  void f1InThePortSettingsOpensTheirSection();
  void theMenuIsUsedFromTheKeyboard();
};

void MainWindowTest::withoutSign() {
  // A path that cannot exist makes the search fail, so the program falls back to a 95-column
  // setting and reports this in exactly one message.
  testing::Program program("/nonexistent/lumivox-test-device");
  hm& w = *program.window;
  QCOMPARE(w.portLabel()->text(), QString("Keine COM-Schnittstelle "));
  QCOMPARE(w.versionLabel()->text(), QString("aktiviert!"));
  QCOMPARE(w.columnLabel()->text(), QString("95 Spalten"));
  QCOMPARE(w.simColumnsLabel()->text(), QString("95"));
  // Labels 6 and 12 and entries 7 and 13 are disabled without a sign, while label 0 and the window
  // itself stay usable.
  QVERIFY(!w.menuLabel(6)->isEnabled());
  QVERIFY(!w.menuLabel(12)->isEnabled());
  QVERIFY(!w.entryEnabled(7));
  QVERIFY(!w.entryEnabled(13));
  QVERIFY(w.menuLabel(0)->isEnabled());
  QVERIFY(w.isEnabled());
  QCOMPARE(program.host.messages.size(), std::size_t(1));
  QCOMPARE(QString::fromStdString(program.host.messages[0]),
           QString("Hinweis !!!!|Es wurde keine Anzeige gefunden !\r\nEs wird eingestellt : Lumivox mit 95 Spalten"));
  // The settings file is written even when no sign was found.
  QVERIFY(std::filesystem::exists(program.dataDir / file_names::settings));
}

void MainWindowTest::withSign() {
  // The emulator is told 80 columns and firmware 25, and these values come back through the
  // version and column labels below.
  testing::EmulatorProcess emulator({"--columns", "80", "--firmware", "25"});
  QVERIFY(!emulator.device().isEmpty());
  testing::Program program(emulator.device());
  hm& w = *program.window;
  QCOMPARE(w.portLabel()->text(), QString("COM-Schnittstelle 1 "));
  QCOMPARE(w.versionLabel()->text(), QString("Version :  25"));
  QCOMPARE(w.columnLabel()->text(), QString("80 Spalten"));
  QVERIFY(w.menuLabel(6)->isEnabled());
  QVERIFY(w.menuLabel(12)->isEnabled());
  QVERIFY(program.host.messages.empty());
  QVERIFY(program.line->port.isOpen());
  // The port record is two characters wide, so port 1 is stored padded as "1 ", while port 12
  // fills it as "12".
  QCOMPARE(program.start.settingsFile.readText(SettingsFile::portRecord, 2), std::string("1 "));
}

void MainWindowTest::signHeldByAnotherProgram() {
  testing::EmulatorProcess emulator({"--columns", "80"});
  PortMap map;
  map.set(1, emulator.device().toStdString());
  QtSerialPort otherProgram(map);
  // A second QtSerialPort opens COM 1 before the program starts and keeps the device busy, so the
  // program's own open fails with the busy reason.
  QVERIFY(otherProgram.open(1, LineSettings{}));
  testing::Program program(emulator.device());
  // The reason comes first, then the search's own message as always.
  QCOMPARE(program.host.messages.size(), std::size_t(2));
  QCOMPARE(QString::fromStdString(program.host.messages[0]),
           "Schnittstelle nicht geöffnet|Das Gerät " + emulator.device() +
               " (COM 1) ist belegt: ein anderes Programm hat die Schnittstelle geöffnet.");
  QVERIFY(program.host.messages[1].rfind("Hinweis !!!!|Es wurde keine Anzeige gefunden !", 0) == 0);
  QCOMPARE(program.window->portLabel()->text(), QString("Keine COM-Schnittstelle "));
}

void MainWindowTest::highlighting() {
  testing::Program program("/nonexistent/lumivox-test-device");
  hm& w = *program.window;
  // The pointer over entry 3 colours its neighbours too: label 2 red, label 3 yellow and label 4
  // in the resting dark red (150, 0, 0).
  w.pointerOver(3);
  QCOMPARE(textColor(w.menuLabel(2)), QColor(255, 0, 0));
  QCOMPARE(textColor(w.menuLabel(3)), QColor(255, 255, 0));
  QCOMPARE(textColor(w.menuLabel(4)), QColor(150, 0, 0));
  // An index of -1 means no entry is under the pointer. Every even label returns to the resting
  // colour and the recorded hover index becomes -1.
  w.pointerOver(-1);
  for (int j = 0; j < 16; j += 2) QCOMPARE(textColor(w.menuLabel(j)), QColor(150, 0, 0));
  QCOMPARE(w.highlight().lastHoverIndex, -1);
}

void MainWindowTest::rightButtonDoesNothing() {
  testing::Program program("/nonexistent/lumivox-test-device");
  hm& w = *program.window;
  // This count already includes the not-found message left by the start-up search.
  const auto messagesBefore = program.host.messages.size();
  // A left press here would start a new search and show its message again.
  QTest::mousePress(w.menuLabel(11), Qt::RightButton);
  QCOMPARE(program.host.messages.size(), messagesBefore);
  QVERIFY(w.isEnabled());
}

void MainWindowTest::portSettingsPreselection() {
  // With initDefaults the dialog preselects baud 19200, parity "keine" and 80 in the column list.
  // Only ports 3 and 12 are marked available, so button 4 is disabled.
  ProgramSettings settings;
  initDefaults(settings);
  settings.port = 3;
  settings.portAvailable[3] = 1;
  settings.portAvailable[12] = 1;
  settings.displayMissing = false;
  COM_setzen window(settings);
  QCOMPARE(window.portGroup()->checkedId(), 3);
  QCOMPARE(window.baudGroup()->checkedButton()->text(), QString("19200"));
  QCOMPARE(window.parityGroup()->checkedButton()->text(), QString("keine"));
  QVERIFY(window.portGroup()->button(12)->isEnabled());
  QVERIFY(!window.portGroup()->button(4)->isEnabled());
  // The column panel appears only when displayMissing is set. Without it the dialog is 544 pixels
  // wide, and with it 695.
  QVERIFY(!window.columnPanel()->isVisibleTo(&window));
  QCOMPARE(window.columnList()->currentText(), QString("80"));
  QCOMPARE(window.width(), 544);

  settings.displayMissing = true;
  settings.columnCount = 95;
  COM_setzen wide(settings);
  QVERIFY(wide.columnPanel()->isVisibleTo(&wide));
  QCOMPARE(wide.width(), 695);
  QCOMPARE(wide.columnList()->currentText(), QString("95"));
  // The column panel stands on the right, at the height of the parity panel.
  wide.show();
  // Positions are compared only after the window has been shown and exposed.
  QVERIFY(QTest::qWaitForWindowExposed(&wide));
  const QWidget* parityPanel = wide.parityGroup()->button(1)->parentWidget();
  QCOMPARE(wide.columnPanel()->y(), parityPanel->y());
  QVERIFY(wide.columnPanel()->x() > parityPanel->geometry().right());
}

void MainWindowTest::portSettingsOkWritesPortAndSettings() {
  testing::EmulatorProcess emulator({"--columns", "80", "--firmware", "25"});
  testing::Program program(emulator.device());
  // Port 12 is marked available after start-up so that its button can be clicked in the dialog.
  program.start.settings.portAvailable[12] = 1;
  bool interacted = false;
  // The timer fires inside the modal loop of openPortSettings(). It finds the dialog as the active
  // modal widget, chooses port 12, baud 38400 and parity button 2, and confirms with Ok.
  QTimer::singleShot(0, [&] {
    auto* window = qobject_cast<COM_setzen*>(QApplication::activeModalWidget());
    QVERIFY(window);
    window->portGroup()->button(12)->click();
    for (auto* b : window->baudGroup()->buttons()) {
      if (b->text() == "38400") b->click();
    }
    window->parityGroup()->button(2)->click();
    window->okButton()->click();
    interacted = true;
  });
  program.window->openPortSettings();
  // This is checked after openPortSettings() returns, because a failed QVERIFY inside the lambda
  // ends only the lambda.
  QVERIFY(interacted);
  const ProgramSettings& settings = program.start.settings;
  QCOMPARE(settings.port, 12);
  QCOMPARE(settings.parityCode, std::string("2"));
  QCOMPARE(settingsText(settings), std::string("38400,E,8,2"));
  QCOMPARE(program.start.settingsFile.readText(SettingsFile::portRecord, 2), std::string("12"));
  QCOMPARE(program.window->portLabel()->text(), QString("COM-Schnittstelle 12"));
}

void MainWindowTest::helpButtonAndF1OpenTheMainMenuSection() {
  testing::Program program("/nonexistent/lumivox-test-device");
  // installHelpPage puts the help page into the data directory. The start-up message is cleared so
  // that any message raised by the help would show.
  testing::installHelpPage(program.dataDir);
  program.host.messages.clear();
  hm& w = *program.window;
  QCOMPARE(w.helpButton()->accessibleName(), QString("Hilfe"));
  w.helpButton()->click();
  QPointer<HelpWindow> help = testing::shownHelpWindow();
  QVERIFY(!help.isNull());
  // The help button opens the page at the fragment kontext10, where the main menu heading stands.
  QCOMPARE(help->browser()->source().fragment(), QString("kontext10"));
  QVERIFY(testing::headingShown(*help, "Das Hauptmenü"));
  help->close();
  // QTRY_VERIFY polls until the QPointer has turned null, which shows the help window was
  // destroyed after closing.
  QTRY_VERIFY(help.isNull());

  // F1 reaches the window only once it is active, hence the wait before the key press.
  w.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&w));
  QTest::keyClick(&w, Qt::Key_F1);
  help = testing::shownHelpWindow();
  QVERIFY(!help.isNull());
  QVERIFY(testing::headingShown(*help, "Das Hauptmenü"));
  help->close();
  QVERIFY(program.host.messages.empty());
}

// The port settings are application modal: the help opened from them is one of their windows, usable beside them.
void MainWindowTest::f1InThePortSettingsOpensTheirSection() {
  testing::Program program("/nonexistent/lumivox-test-device");
  testing::installHelpPage(program.dataDir);
  QPointer<HelpWindow> help;
  bool helpUsable = false;
  // Inside the modal loop, F1 goes to the active port dialog. The help must be its child, enabled
  // and showing "Programmparameter". reject() then ends openPortSettings().
  QTimer::singleShot(0, [&] {
    auto* window = qobject_cast<COM_setzen*>(QApplication::activeModalWidget());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_F1);
    help = testing::shownHelpWindow();
    helpUsable = help && help->parentWidget() == window && help->isEnabled() &&
                 testing::headingShown(*help, "Programmparameter");
    window->reject();
  });
  program.window->openPortSettings();
  QVERIFY(helpUsable);
}

void MainWindowTest::theMenuIsUsedFromTheKeyboard() {
  testing::Program program("/nonexistent/lumivox-test-device");
  hm& w = *program.window;
  w.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&w));
  // Focus is set with the Tab reason, as keyboard navigation would set it.
  w.menuLabel(1)->setFocus(Qt::TabFocusReason);
  // The entry with the focus is highlighted as the one under the pointer.
  QCOMPARE(textColor(w.menuLabel(0)), QColor(255, 0, 0));
  // Without a sign Tab passes over "* Textspeicher wechseln" to "* Datum und Zeit setzen".
  QTest::keyClick(w.menuLabel(1), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), w.menuLabel(9));
  QCOMPARE(textColor(w.menuLabel(8)), QColor(255, 0, 0));
  QCOMPARE(textColor(w.menuLabel(0)), QColor(150, 0, 0));
  // Return on the focused label 9 opens the date and time window zeit, which is found as a child
  // of the main window.
  QTest::keyClick(w.menuLabel(9), Qt::Key_Return);
  QPointer<zeit> clock = w.findChild<zeit*>();
  QVERIFY(!clock.isNull());
  QVERIFY(clock->isVisible());
  clock->close();
  QTRY_VERIFY(clock.isNull());
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
