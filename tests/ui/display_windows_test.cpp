/*
 * Qt tests for the windows that talk to the sign: date and time, switching the text memory, the
 * column count, and the factory reset menu action. They run either against an emulator process
 * with chosen options or against a device path that does not exist. Messages are read back from
 * the test host in the order shown, and its queued answers stand in for the operator's yes and no.
 * The last test checks that windows stay open and disabled while a five-second countdown runs,
 * even when close and search requests arrive during it.
 */
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QtTest>

#include "link/clock_texts.h"
#include "tests/support/emulator_process.h"
#include "tests/support/program_fixture.h"
#include "ui/hm.h"
#include "ui/laenge.h"
#include "ui/tsa.h"
#include "ui/zeit.h"

using namespace lumivox;

namespace {

// A device path that cannot be opened, so every window runs without a sign.
const QString NoDevice = "/nonexistent/lumivox-test-device";
// Host messages are recorded as one string with a '|' between the heading and the text; this is
// the transfer failure as recorded.
const std::string TransferError = " Ein Problem| Fehler in der Datenübertragung !";

// Types text into a widget key by key, then Enter.
void typeAndEnter(QWidget* field, const QString& text) {
  QTest::keyClicks(field, text);
  QTest::keyClick(field, Qt::Key_Return);
}

}  // namespace

class DisplayWindowsTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void dateTimeWindowShowsTheClockAndLocksTheMainWindow();
  void dateTimeWindowWithoutPortCannotSend();
  void dateTimeWindowReportsMissingClockSettings();
  void switchWindowShowsTheActiveMemory();
  void switchWindowClosesWithoutSign();
  void switchWindowWorksFromTheKeyboardAlone();
  void switchWindowEscapeCloses();
  void columnWindowOpensOnDoubleClickOfParameter();
  void columnWindowIsLockedAndWrongWordCloses();
  void columnWindowUnlocksWithLowerCaseAndStaysUnlocked();
  void columnWindowRefusesTextThatIsNoColumnCount();
  void resetAnsweredNoSendsNothing();
  void windowsHoldDuringTheCountdown_data();
  void windowsHoldDuringTheCountdown();
};

// Uses the emulator's defaults; the window must be modal over the main window, offer sending, and
// show the host's wall-clock date.
void DisplayWindowsTest::dateTimeWindowShowsTheClockAndLocksTheMainWindow() {
  testing::EmulatorProcess emulator({});
  testing::Program program(emulator.device());
  QPointer<zeit> window = program.window->openDateTime();
  QCOMPARE(window->windowTitle(), QString("Datum und Zeit "));
  QCOMPARE(window->windowModality(), Qt::WindowModal);
  QVERIFY(window->sendButton()->isEnabled());
  QCOMPARE(window->sendButton()->text(), QString("&Zur Anzeige  senden"));
  QCOMPARE(window->pcClockButton()->toolTip(), QString("PC-Zeit kann korrigiert werden"));
  QCOMPARE(window->dateLabel()->text(), QString::fromStdString(germanDateLine(program.host.wallClock())));
  QVERIFY(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(window->timeLabel()->text()).hasMatch());
  const QString before = window->timeLabel()->text();
  // The label must change within 2.5 s, which gives a clock that shows seconds time to move on at
  // least once.
  QTRY_VERIFY_WITH_TIMEOUT(window->timeLabel()->text() != before, 2500);
  window->menuButton()->click();
  // QPointer becomes null only once the window object is destroyed, so the menu button must close
  // and delete it.
  QTRY_VERIFY(window.isNull());
}

void DisplayWindowsTest::dateTimeWindowWithoutPortCannotSend() {
  testing::Program program(NoDevice);
  QPointer<zeit> window = program.window->openDateTime();
  QVERIFY(!window->sendButton()->isEnabled());
  window->close();
}

void DisplayWindowsTest::dateTimeWindowReportsMissingClockSettings() {
  testing::Program program(NoDevice);
  program.host.messages.clear();
  QPointer<zeit> window = program.window->openDateTime();
  // Replaced by a single program that does not exist, so starting it fails.
  window->clockSettingsPrograms = {{"/nonexistent/lumivox-clock-settings", {}}};
  window->pcClockButton()->click();
  // Exactly one message, whose text depends on the platform.
  QCOMPARE(program.host.messages.size(), std::size_t(1));
#ifdef Q_OS_WIN
  QCOMPARE(QString::fromStdString(program.host.messages.at(0)),
           QString("|Die Zeitfunktion konnte nicht aktiviert werden. Stellen Sie die Rechnerzeit direkt im Windows "
                   "ein !"));
#else
  // Outside Windows the message names no Windows.
  QCOMPARE(QString::fromStdString(program.host.messages.at(0)),
           QString("|Die Zeitfunktion konnte nicht aktiviert werden. Stellen Sie die Rechnerzeit in den "
                   "Systemeinstellungen ein !"));
#endif
  // The failure leaves the date and time window usable.
  QVERIFY(window->isEnabled());
  window->close();
}

void DisplayWindowsTest::switchWindowShowsTheActiveMemory() {
  // The emulator starts with text memory 7 active, which the window must read from the sign.
  testing::EmulatorProcess emulator({"--active", "7"});
  testing::Program program(emulator.device());
  QPointer<TSA> window = program.window->openSwitchTextMemory();
  QVERIFY(!window.isNull());
  QCOMPARE(window->activeLabel()->text(), QString("Zur Zeit aktiver Textspeicher = 7"));
  // Memories 0 to 50, so 51 entries, with the active one preselected.
  QCOMPARE(window->memoryList()->count(), 51);
  QCOMPARE(window->memoryList()->itemText(0), QString("Textspeicher 0"));
  QCOMPARE(window->memoryList()->itemText(50), QString("Textspeicher 50"));
  QCOMPARE(window->memoryList()->currentIndex(), 7);
  // Typed characters are swallowed, the keys that move through the list are not.
  QTest::keyClicks(window->memoryList(), "3T");
  // Typing "3T" leaves the selection on 7.
  QCOMPARE(window->memoryList()->currentIndex(), 7);
  QTest::keyClick(window->memoryList(), Qt::Key_Down);
  QCOMPARE(window->memoryList()->currentIndex(), 8);
  QCOMPARE(window->windowModality(), Qt::WindowModal);
  window->cancelButton()->click();
  QTRY_VERIFY(window.isNull());
}

void DisplayWindowsTest::switchWindowClosesWithoutSign() {
  testing::Program program(NoDevice);
  program.host.messages.clear();
  QPointer<TSA> window = program.window->openSwitchTextMemory();
  // Without a sign the window closes by itself and reports exactly one transfer error.
  QTRY_VERIFY(window.isNull());
  QCOMPARE(program.host.messages, std::vector<std::string>{TransferError});
}

void DisplayWindowsTest::switchWindowWorksFromTheKeyboardAlone() {
  testing::EmulatorProcess emulator({"--active", "7"});
  testing::Program program(emulator.device());
  QPointer<TSA> window = program.window->openSwitchTextMemory();
  QVERIFY(!window.isNull());
  window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window));
  QVERIFY(window->memoryList()->hasFocus());
  program.host.messages.clear();
  // Three downs and one up move from 7 to 9.
  for (int i = 0; i < 3; ++i) QTest::keyClick(window->memoryList(), Qt::Key_Down);
  QTest::keyClick(window->memoryList(), Qt::Key_Up);
  QCOMPARE(window->memoryList()->currentText(), QString("Textspeicher 9"));
  // Tab reaches the buttons and comes back.
  QTest::keyClick(window->memoryList(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), window->activateButton());
  QTest::keyClick(window->activateButton(), Qt::Key_Backtab);
  QCOMPARE(QApplication::focusWidget(), window->memoryList());
  // Enter activates the memory chosen; the sign confirms it after the five seconds.
  QTest::keyClick(window->memoryList(), Qt::Key_Return);
  QTRY_VERIFY(window.isNull());
  // Only the activation message is shown, and reopening reads 9 back from the sign, so the sign
  // really switched.
  QCOMPARE(program.host.messages, std::vector<std::string>{"|Textspeicher 9 wurde aktiviert !"});

  QPointer<TSA> again = program.window->openSwitchTextMemory();
  QVERIFY(!again.isNull());
  QCOMPARE(again->activeLabel()->text(), QString("Zur Zeit aktiver Textspeicher = 9"));
  again->close();
}

void DisplayWindowsTest::switchWindowEscapeCloses() {
  testing::EmulatorProcess emulator({"--active", "3"});
  testing::Program program(emulator.device());
  QPointer<TSA> window = program.window->openSwitchTextMemory();
  QVERIFY(!window.isNull());
  program.host.messages.clear();
  QTest::keyClick(window->memoryList(), Qt::Key_Down);
  // Escape after moving the selection closes the window without sending or showing anything, so
  // the sign still reports 3.
  QTest::keyClick(window->memoryList(), Qt::Key_Escape);
  QTRY_VERIFY(window.isNull());
  QVERIFY(program.host.messages.empty());
  QPointer<TSA> again = program.window->openSwitchTextMemory();
  QCOMPARE(again->activeLabel()->text(), QString("Zur Zeit aktiver Textspeicher = 3"));
  again->close();
}

void DisplayWindowsTest::columnWindowOpensOnDoubleClickOfParameter() {
  testing::Program program(NoDevice);
  QTest::mouseDClick(program.window->parameterLabel(), Qt::LeftButton);
  // The window is found as a child of the main window, so the double-click opened it there.
  Laenge* window = program.window->findChild<Laenge*>();
  QVERIFY(window);
  QVERIFY(window->isVisible());
  window->close();
}

void DisplayWindowsTest::columnWindowIsLockedAndWrongWordCloses() {
  testing::Program program(NoDevice);
  program.host.messages.clear();
  QPointer<Laenge> window = program.window->openColumnCount();
  QCOMPARE(window->windowTitle(), QString("Einstellen der Spaltenanzahl (Anzeige)"));
  QVERIFY(!window->unlocked());
  QVERIFY(window->codeField()->isVisible());
  // Unlike the modal date and switch windows, the main window stays enabled while this one is
  // open.
  QVERIFY2(program.window->isEnabled(), "the main window stays usable");
  typeAndEnter(window->codeField(), "KROW");
  QTRY_VERIFY(window.isNull());
  // A wrong code word closes the window with one error message and leaves the service lock in
  // place.
  QCOMPARE(program.host.messages, std::vector<std::string>{"Fehler|Codewort war Falsch!"});
  QVERIFY(!program.start.settings.serviceUnlocked);

  QPointer<Laenge> again = program.window->openColumnCount();
  QVERIFY(!again->unlocked());
  // Reopening starts locked with an empty code field, so nothing of the wrong word is kept.
  QCOMPARE(again->codeField()->text(), QString());
  again->close();
}

void DisplayWindowsTest::columnWindowUnlocksWithLowerCaseAndStaysUnlocked() {
  testing::Program program(NoDevice);
  QPointer<Laenge> window = program.window->openColumnCount();
  // The test types the code word in lower case and the window accepts it.
  QTest::keyClicks(window->codeField(), "krov");
  // The code field echoes one asterisk per typed character.
  QCOMPARE(window->codeField()->text(), QString("****"));
  QTest::keyClick(window->codeField(), Qt::Key_Return);
  QVERIFY(window->unlocked());
  // Unlocking is stored in the program's settings, which is why the reopened window skips the code
  // field.
  QVERIFY(program.start.settings.serviceUnlocked);
  QVERIFY(window->warningLabel()->isVisible());
  QCOMPARE(window->warningLabel()->text(), QString("Achtung !\nEs werden alle Timer gelöscht !"));
  QCOMPARE(window->columnList()->count(), 129);
  // The list offers 129 entries, with 95 preselected.
  QCOMPARE(window->columnList()->currentText(), QString("95"));
  window->close();
  QTRY_VERIFY(window.isNull());

  QPointer<Laenge> again = program.window->openColumnCount();
  QVERIFY(again->unlocked());
  QVERIFY(!again->codeField()->isVisible());
  again->close();
}

void DisplayWindowsTest::columnWindowRefusesTextThatIsNoColumnCount() {
  testing::Program program(NoDevice);
  // Unlocked in the settings beforehand, so the window opens straight to the column list.
  program.start.settings.serviceUnlocked = true;
  program.host.messages.clear();
  QPointer<Laenge> window = program.window->openColumnCount();
  window->columnList()->setEditText("zwölf");
  window->sendButton()->click();
  // Free text that is not a number is refused with an operating-error message, and the window
  // stays open for correction.
  QCOMPARE(program.host.messages,
           std::vector<std::string>{" B e d i e n u n g s f e h l e r !|Die Spaltenanzahl muss eine Zahl von 0 bis 255 sein !"});
  QVERIFY(!window.isNull());
  window->close();
}

void DisplayWindowsTest::resetAnsweredNoSendsNothing() {
  // Without a sign, anything sent would end in the transfer error after the wake waits.
  for (const std::deque<bool>& answers : {std::deque<bool>{false}, std::deque<bool>{true, false}}) {
    testing::Program program(NoDevice);
    program.host.messages.clear();
    program.host.answers = answers;
    program.window->runMenuAction(12);
    // One message per answer: each question is asked only after a yes to the one before, so the
    // number of questions equals the number of answers.
    QCOMPARE(program.host.messages.size(), answers.size());
    QVERIFY(QString::fromStdString(program.host.messages[0]).startsWith(" G e f ä h r l i c h e  F u n k t i o n|"));
    QVERIFY(std::find(program.host.messages.begin(), program.host.messages.end(), TransferError) ==
            program.host.messages.end());
  }
}

// One data row per exchange that runs the countdown; the name selects how the exchange is started.
void DisplayWindowsTest::windowsHoldDuringTheCountdown_data() {
  QTest::addColumn<QString>("exchange");
  QTest::newRow("date and time") << "zeit";
  QTest::newRow("switch text memory") << "TSA";
  QTest::newRow("factory reset") << "reset";
}

// Everything the operator can do to the windows during the five seconds: close the starting window and the
// main window, and start a search. Under the sanitizers a window deleted under its waiting handler fails.
void DisplayWindowsTest::windowsHoldDuringTheCountdown() {
  QFETCH(QString, exchange);
  testing::EmulatorProcess emulator({});
  testing::Program program(emulator.device());
  QPointer<hm> main = program.window.get();
  QPointer<QWidget> starter;
  std::function<void()> startExchange;
  if (exchange == "zeit") {
    zeit* window = program.window->openDateTime();
    starter = window;
    startExchange = [window] { window->sendButton()->click(); };
  } else if (exchange == "TSA") {
    TSA* window = program.window->openSwitchTextMemory();
    starter = window;
    startExchange = [window] { window->activateButton()->click(); };
  } else {
    // The factory reset starts from the main window and needs a yes to each of its two questions.
    starter = main;
    program.host.answers = {true, true};
    startExchange = [&program] { program.window->runMenuAction(12); };
  }
  QVERIFY(!starter.isNull());
  program.host.messages.clear();
  bool heldDuring = false;
  // Called by the host on each countdown update with its number.
  program.host.onCountdown = [&](int update) {
    if (update == 1) {
      // Queued, so the closes and the click arrive only when the event loop runs during the
      // countdown, as operator input would.
      QMetaObject::invokeMethod(starter, &QWidget::close, Qt::QueuedConnection);
      QMetaObject::invokeMethod(main, &QWidget::close, Qt::QueuedConnection);
      QMetaObject::invokeMethod(
          main, [&] { QTest::mouseClick(main->menuLabel(11), Qt::LeftButton); }, Qt::QueuedConnection);
    } else if (update == 2) {
      // By the second update the queued requests have been processed. The starting window and the
      // main window must still both be shown and disabled.
      heldDuring = starter && main && starter->isVisible() && main->isVisible() && !starter->isEnabled() &&
                   !main->isEnabled();
    }
  };
  startExchange();
  // Needs at least two updates, otherwise the check above never ran.
  QVERIFY(program.host.countdownUpdates >= 2);
  QVERIFY(heldDuring);
  // After the countdown the main window is still alive, shown and enabled again, so the queued
  // close did not take effect.
  QVERIFY(!main.isNull());
  QVERIFY(main->isVisible());
  QVERIFY(main->isEnabled());
  // No search ran in the meantime: with the line taken by the exchange it would find no display.
  for (const std::string& message : program.host.messages) {
    QVERIFY2(message.find("keine Anzeige gefunden") == std::string::npos, message.c_str());
  }
}

QTEST_MAIN(DisplayWindowsTest)
#include "display_windows_test.moc"
