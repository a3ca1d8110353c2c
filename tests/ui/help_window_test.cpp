// The help window: the page at the section of every help context, back and forward, search in the page, and
// its place beside a modal window.
#include <QDialog>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

#include "tests/support/help_fixture.h"
#include "tests/support/recording_host.h"
#include "ui/help_page.h"

using namespace lumivox;

namespace {

// Gives each test its own temporary data directory with the help page installed. The directory and
// page go away when the object ends.
struct HelpOnDataDir {
  QTemporaryDir dir;
  DataFiles files;
  testing::RecordingHost host;

  HelpOnDataDir() {
    // appPath must be set before installHelpPage, which writes the page below it.
    files.appPath = dir.path().toStdString();
    testing::installHelpPage(files.appPath);
  }
};

}  // namespace

class HelpWindowTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void everyContextOpensAtItsSection_data();
  void everyContextOpensAtItsSection();
  void backAndForwardGoThroughTheVisitedSections();
  void searchFindsGoesRoundAndSaysWhenNothingIsThere();
  void escapeCloses();
  void aMissingPageIsToldAndNoWindowOpens();
  void besideAModalWindowTheHelpIsOneOfItsWindows();
  void everySectionLinkOfThePageLeadsToASection();
};

void HelpWindowTest::everyContextOpensAtItsSection_data() {
  QTest::addColumn<int>("context");
  QTest::addColumn<QString>("heading");
  QTest::newRow("main menu") << MainMenuHelpContext << "Das Hauptmenü";
  QTest::newRow("switch text memory") << SwitchTextMemoryHelpContext << "Textspeicher wechseln";
  QTest::newRow("date and time") << DateTimeHelpContext << "Datum und Zeit setzen";
  QTest::newRow("port settings") << PortSettingsHelpContext << "Programmparameter";
  QTest::newRow("column count") << ColumnCountHelpContext << "Spaltenanzahl der Anzeige";
  // Rows given by number are checked the same way: the section anchor is "kontext" followed by
  // that number.
  QTest::newRow("connection") << 60 << "Anschluss und Suche der Anzeige";
  QTest::newRow("transfer errors") << 70 << "Fehler in der Datenübertragung";
  QTest::newRow("factory reset") << 80 << "Anzeige zurücksetzen";
  QTest::newRow("editor") << EditorHelpContext << "Der Texteditor";
  QTest::newRow("code panel") << CodePanelHelpContext << "Die Textformat-Funktionen";
  QTest::newRow("simulation") << SimulationHelpContext << "Testbetrieb";
  QTest::newRow("pixel editor") << GraphicEditorHelpContext << "Grafikzeichen bearbeiten";
  QTest::newRow("file dialogs") << FileDialogHelpContext << "Dateien öffnen und speichern";
  QTest::newRow("timer window") << TimerHelpContext << "Timerprogrammierung";
}

void HelpWindowTest::everyContextOpensAtItsSection() {
  QFETCH(int, context);
  QFETCH(QString, heading);
  HelpOnDataDir h;
  QPointer<HelpWindow> help = openHelpPage(h.files, h.host, context);
  QVERIFY(!help.isNull());
  QVERIFY(help->isVisible());
  QCOMPARE(help->windowTitle(), QString("Lumivox – Hilfe"));
  // The page opens at the fragment "kontext" plus the context number, for example kontext60 for
  // the connection row.
  QCOMPARE(help->browser()->source().fragment(), QString("kontext%1").arg(context));
  QVERIFY(testing::headingShown(*help, heading));
  // A second request reuses the window.
  QCOMPARE(openHelpPage(h.files, h.host, MainMenuHelpContext), help.data());
  QVERIFY(testing::headingShown(*help, "Das Hauptmenü"));
  QVERIFY(h.host.messages.empty());
  help->close();
  // Closing deletes the window, but not at once; QTRY_VERIFY waits until the guarded pointer
  // becomes null.
  QTRY_VERIFY(help.isNull());
}

void HelpWindowTest::backAndForwardGoThroughTheVisitedSections() {
  HelpOnDataDir h;
  QPointer<HelpWindow> help = openHelpPage(h.files, h.host, EditorHelpContext);
  // A freshly opened window has no history in either direction.
  QVERIFY(!help->backButton()->isEnabled());
  QVERIFY(!help->forwardButton()->isEnabled());
  // A second context request in the same window adds a step to its history, which enables Back.
  openHelpPage(h.files, h.host, TimerHelpContext);
  QVERIFY(help->backButton()->isEnabled());
  help->backButton()->click();
  QVERIFY(testing::headingShown(*help, "Der Texteditor"));
  QVERIFY(!testing::headingShown(*help, "Timerprogrammierung"));
  QVERIFY(help->forwardButton()->isEnabled());
  // Alt+Right goes forward and Alt+Left goes back, the same as the buttons.
  QTest::keyClick(help->browser(), Qt::Key_Right, Qt::AltModifier);
  QVERIFY(testing::headingShown(*help, "Timerprogrammierung"));
  QTest::keyClick(help->browser(), Qt::Key_Left, Qt::AltModifier);
  QVERIFY(testing::headingShown(*help, "Der Texteditor"));
  help->close();
}

void HelpWindowTest::searchFindsGoesRoundAndSaysWhenNothingIsThere() {
  HelpOnDataDir h;
  QPointer<HelpWindow> help = openHelpPage(h.files, h.host, TimerHelpContext);
  // Ctrl+F is delivered only while the help window is active.
  QVERIFY(QTest::qWaitForWindowActive(help));
  QTest::keyClick(help->browser(), Qt::Key_F, Qt::ControlModifier);
  QVERIFY(help->searchField()->hasFocus());
  QTest::keyClicks(help->searchField(), "Codewort");
  QTest::keyClick(help->searchField(), Qt::Key_Return);
  // The cursor stood in the timer section, after the places where it stands: the search went round the page.
  QCOMPARE(help->browser()->textCursor().selectedText(), QString("Codewort"));
  // The position of the first match is kept, so Find next and Find previous can be checked against
  // it.
  const int first = help->browser()->textCursor().position();
  help->findNextButton()->click();
  QCOMPARE(help->browser()->textCursor().selectedText(), QString("Codewort"));
  QVERIFY(help->browser()->textCursor().position() != first);
  help->findPreviousButton()->click();
  // Going back once returns to the same match, and a successful search leaves no note.
  QCOMPARE(help->browser()->textCursor().position(), first);
  QCOMPARE(help->searchNote()->text(), QString());

  help->searchField()->setText("Wetterbericht");
  // A failed search returns false, shows the note and leaves the cursor on the last match.
  QVERIFY(!help->findInPage());
  QCOMPARE(help->searchNote()->text(), QString("nicht gefunden"));
  QCOMPARE(help->browser()->textCursor().position(), first);
  help->close();
}

void HelpWindowTest::escapeCloses() {
  HelpOnDataDir h;
  QPointer<HelpWindow> help = openHelpPage(h.files, h.host, MainMenuHelpContext);
  QTest::keyClick(help->browser(), Qt::Key_Escape);
  QTRY_VERIFY(help.isNull());
}

void HelpWindowTest::aMissingPageIsToldAndNoWindowOpens() {
  HelpOnDataDir h;
  std::filesystem::remove(h.files.helpFile());
  // A missing help file gives a null window and exactly one message, whose start is checked below.
  QCOMPARE(openHelpPage(h.files, h.host, MainMenuHelpContext), nullptr);
  QCOMPARE(h.host.messages.size(), std::size_t(1));
  QVERIFY(QString::fromStdString(h.host.messages[0]).startsWith(" Hilfe|Die Hilfedatei "));
  // No help window is left shown after the failure.
  QCOMPARE(testing::shownHelpWindow(), nullptr);
}

// A modal window blocks every window that is not its own; help asked for under it must still be usable.
void HelpWindowTest::besideAModalWindowTheHelpIsOneOfItsWindows() {
  HelpOnDataDir h;
  // This window is opened before any modal dialog exists.
  QPointer<HelpWindow> before = openHelpPage(h.files, h.host, MainMenuHelpContext);
  QDialog modal;
  QPointer<HelpWindow> during;
  // The timer fires inside modal.exec(), so the help request is made while the modal dialog blocks
  // other windows.
  QTimer::singleShot(0, &modal, [&] {
    during = openHelpPage(h.files, h.host, TimerHelpContext);
    modal.accept();
  });
  modal.exec();
  QVERIFY(!during.isNull());
  // Under the modal dialog the help becomes the dialog's child while staying a separate window,
  // and the earlier window has been deleted.
  QCOMPARE(during->parentWidget(), &modal);
  QVERIFY(during->isWindow());
  QVERIFY(before.isNull());
  QVERIFY(testing::headingShown(*during, "Timerprogrammierung"));
}

void HelpWindowTest::everySectionLinkOfThePageLeadsToASection() {
  HelpOnDataDir h;
  QPointer<HelpWindow> help = openHelpPage(h.files, h.host, MainMenuHelpContext);
  QStringList headingAnchors;
  const QTextDocument& page = *help->browser()->document();
  for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
    // Only level-2 headings count as sections; their fragments carry the anchor names.
    if (block.blockFormat().headingLevel() != 2) continue;
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      headingAnchors << fragment.fragment().charFormat().anchorNames();
    }
  }
  // Section links in the page's HTML are written as href="#kontext" followed by digits; the
  // capture keeps the anchor name.
  QRegularExpression link("href=\"#(kontext\\d+)\"");
  QStringList linked;
  for (auto match = link.globalMatch(help->browser()->toHtml()); match.hasNext();) linked << match.next().captured(1);
  // An empty match list would make the loop below pass without checking anything.
  QVERIFY(!linked.isEmpty());
  for (const QString& anchor : linked) QVERIFY2(headingAnchors.contains(anchor), qPrintable(anchor));
  help->close();
}

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
