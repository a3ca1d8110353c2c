/*
 * Drives the open dialog (opendatei) and the save dialog (save_as) with simulated mouse and
 * keyboard input against a temporary folder, and checks what they show, accept and report. Scene
 * builds the folder, shows an opener widget, and gives the dialog a recording host and callbacks
 * that collect every opened or saved path. dialog() builds and shows either dialog without a
 * nested event loop, so each test can act on it and then inspect it. The free helpers find items
 * in the file list or directory tree, click or double-click them, and type any character key by
 * key. Each test slot, and each of its data rows, builds a fresh Scene, so no folder, opener or
 * host state carries over.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <memory>
#include <unistd.h>

#include "tests/support/temp_dir.h"
#include "tests/support/recording_host.h"
#include "ui/opendatei.h"
#include "ui/save_as.h"

using namespace lumivox;
using Path = std::filesystem::path;

namespace {

// The names mix upper- and lower-case extensions, several dots, a blank and a minus, and unrelated
// extensions. With them the filter tests can show that *.tsp lists b.tsp and VA2000.TSP but not
// VA2000.DGR or notiz.txt.
const std::vector<std::string> ListedFiles = {"VA2000.TSP", "b.tsp",     "VA2000.DGR",  "probe.alt.dgr",
                                              "a.dgr",      "notiz.txt", "orig_gs.dgs", "mein plan-2.dgr"};

// Records with each message whether the opener was enabled: a message box over a disabled window is disabled too.
struct OpenerWatchingHost : testing::RecordingHost {
  // Keeps only a reference to the widget. In Scene the opener is declared before the host, so it
  // is built first and destroyed last.
  explicit OpenerWatchingHost(const QWidget& watched) : opener(watched) {}
  void showMessage(const std::string& text, const std::string& title, MessageIcon icon) override {
    // The flag is stored before the base class records the message. This keeps both vectors the
    // same length and the flag reflects the moment the message is shown.
    openerEnabledAtMessage.push_back(opener.isEnabled());
    RecordingHost::showMessage(text, title, icon);
  }
  const QWidget& opener;
  std::vector<bool> openerEnabledAtMessage;
};

// A folder with files of every kind, an opener window, and what the callbacks were given.
struct Scene {
  // Each listed name becomes a small file. "unter" holds innen.tsp, so entering it changes the
  // list. "Archiv.tsp" is a directory whose name matches *.tsp: it must show in the tree and never
  // in the file list.
  Scene() {
    for (const std::string& name : ListedFiles) testing::writeAll(dir / name, "x");
    std::filesystem::create_directory(dir / "unter");
    testing::writeAll(dir / "unter" / "innen.tsp", "x");
    std::filesystem::create_directory(dir / "Archiv.tsp");
    // The opener is shown so it has a window handle the dialog can be transient for, and its
    // enabled state is meaningful.
    opener.show();
  }

  // Shown, as exec() would show it, but without a nested event loop.
  std::unique_ptr<FileDialog> dialog(bool saving, const QString& pattern = "*.tsp", const Path& start = {}) {
    // An empty start path means the temporary folder. A path that does not exist is allowed, so a
    // test can ask for an unreadable start.
    const Path startDir = start.empty() ? dir.path() : start;
    std::unique_ptr<FileDialog> made;
    if (saving) {
      // The save callback records the path and returns saveAnswer. A test must set saveAnswer
      // before the dialog is saved for it to decide whether the dialog closes.
      made = std::make_unique<save_as>(&opener, host, pattern, startDir, [this](const Path& path) {
        saved.push_back(path);
        return saveAnswer;
      });
    } else {
      // The open caption is passed with its leading blank; controlsCarryTheirNamesAndCaptions
      // compares it exactly.
      made = std::make_unique<opendatei>(&opener, host, pattern, " Textdatei laden", startDir,
                                         [this](const Path& path) { opened.push_back(path); });
    }
    // show() instead of exec() keeps control in the test. The dialog is still modal, so the opener
    // is disabled from here on.
    made->show();
    return made;
  }
  std::unique_ptr<save_as> saveDialog(const QString& pattern = "*.dgr") {
    // The cast is valid because dialog(true, …) always builds a save_as. Ownership moves from the
    // released pointer to the new unique_ptr.
    return std::unique_ptr<save_as>(static_cast<save_as*>(dialog(true, pattern).release()));
  }

  // The folder is removed when the Scene ends. Members are destroyed in reverse order, so the host
  // goes before the opener it refers to.
  testing::TempDir dir{"lumivox-dialogs"};
  QWidget opener;
  OpenerWatchingHost host{opener};
  std::vector<Path> opened;
  std::vector<Path> saved;
  bool saveAnswer = true;
};

// Names are read in row order, so comparisons also check sorting. The expected lists sort ignoring
// case, for example a.dgr, mein plan-2.dgr, probe.alt.dgr, VA2000.DGR.
QStringList listedNames(const QListWidget* list) {
  QStringList names;
  for (int row = 0; row < list->count(); ++row) names << list->item(row)->text();
  return names;
}

QListWidgetItem* listedFile(const FileDialog& dialog, const QString& name) {
  // Returns null when no item has exactly that text, so callers can turn a missing file into a
  // failed QVERIFY.
  const QList<QListWidgetItem*> found = dialog.fileList()->findItems(name, Qt::MatchExactly);
  return found.isEmpty() ? nullptr : found.front();
}

QTreeWidgetItem* listedDirectory(const FileDialog& dialog, const QString& name) {
  // The search is recursive because the tree nests the directory under the path above it, so a
  // name can sit at any depth.
  const QList<QTreeWidgetItem*> found = dialog.directoryTree()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
  return found.isEmpty() ? nullptr : found.front();
}

bool clickFile(FileDialog& dialog, const QString& name) {
  QListWidgetItem* item = listedFile(dialog, name);
  if (!item) return false;
  QListWidget* list = dialog.fileList();
  // Clicks the centre of the item's rectangle in viewport coordinates, which is where the view
  // expects mouse events.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
  return true;
}

// A double-click as the window system delivers it: press, release, then press as double-click, release.
void doubleClick(QAbstractItemView* view, const QRect& itemRect) {
  // The first click selects the item, as a real first press would. The dialogs' double-click
  // handling then acts on a selected item.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, itemRect.center());
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, itemRect.center());
  // The final release ends the press that the double-click began.
  QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, itemRect.center());
}

// Returns false rather than failing, so the caller's QVERIFY names the missing file.
bool doubleClickFile(FileDialog& dialog, const QString& name) {
  QListWidgetItem* item = listedFile(dialog, name);
  if (!item) return false;
  doubleClick(dialog.fileList(), dialog.fileList()->visualItemRect(item));
  return true;
}

// Opens a directory of Dir1 the way the operator does: by double-click or by Enter.
bool openDirectory(FileDialog& dialog, const QString& name, bool byKey) {
  // A null item means the name is not in the tree. The caller then fails before any input is sent.
  QTreeWidgetItem* item = listedDirectory(dialog, name);
  if (!item) return false;
  QTreeWidget* tree = dialog.directoryTree();
  if (byKey) {
    // Enter acts on the current item, so the item is made current directly rather than by a click.
    tree->setCurrentItem(item);
    QTest::keyClick(tree, Qt::Key_Return);
  } else {
    doubleClick(tree, tree->visualItemRect(item));
  }
  return true;
}

// Types text key by key, any character (QTest::keyClicks takes only ASCII); "\b" is Backspace.
void typeKeys(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    // Qt key codes for letters are their upper-case code points, so the key comes from toUpper.
    // The event text keeps the original character, so "a" inserts "a" and "ä" reaches the field as
    // "ä".
    const auto key = c == u'\b' ? Qt::Key_Backspace : Qt::Key(c.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), Qt::NoModifier);
  }
}

std::string unreadableMessage(const Path& directory) {
  // Built from the directory's path, so each test compares the exact message text the host
  // recorded.
  return " F e h l e r !|Das Verzeichnis " + directory.string() + " kann nicht gelesen werden !";
}

}  // namespace

// Each slot with a _data partner runs once per row added there.
class FileDialogsTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void controlsCarryTheirNamesAndCaptions_data();
  void controlsCarryTheirNamesAndCaptions();
  void mnemonicsReachEveryControl_data();
  void mnemonicsReachEveryControl();
  void placesOfferHomeAndRoot();
  void fileListFiltersByPatternIgnoringCase_data();
  void fileListFiltersByPatternIgnoringCase();
  void directoryChangesRefreshTheFiles_data();
  void directoryChangesRefreshTheFiles();
  void choosingAPlaceMovesTheDirectory();
  void nameFieldTakesOnlyLettersDigitsAndUnderscore_data();
  void nameFieldTakesOnlyLettersDigitsAndUnderscore();
  void pastedNameLosesRefusedCharacters();
  void clickOnAFileOffersItsNameUpToTheFirstDot();
  void actionWithoutNameOrSelectionDoesNothing_data();
  void actionWithoutNameOrSelectionDoesNothing();
  void openHandsOverTheChosenFileAndCloses_data();
  void openHandsOverTheChosenFileAndCloses();
  void saveAnswerDecidesWhetherTheDialogCloses_data();
  void saveAnswerDecidesWhetherTheDialogCloses();
  void unreadableDirectoryGivesOneMessageAndStays_data();
  void unreadableDirectoryGivesOneMessageAndStays();
  void unreadableStartDirectoryGivesOneMessage();
  void openerIsDisabledUntilTheDialogCloses_data();
  void openerIsDisabledUntilTheDialogCloses();
  void execRunsModallyAndFreesTheOpener();
};

void FileDialogsTest::controlsCarryTheirNamesAndCaptions_data() {
  QTest::addColumn<bool>("saving");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("action");
  QTest::addColumn<QStringList>("controls");
  const QStringList lists = {"File1", "Dir1", "Drive1", "Command1", "Command2"};
  QTest::newRow("opendatei") << false << " Textdatei laden" << "Ö&ffnen" << lists;
  // Only save_as has the name field Text1. The ampersands mark the mnemonics that
  // mnemonicsReachEveryControl presses.
  QTest::newRow("save_as") << true << " Speichern unter" << "&Speichern" << (lists + QStringList{"Text1"});
}

void FileDialogsTest::controlsCarryTheirNamesAndCaptions() {
  QFETCH(bool, saving);
  QFETCH(QString, caption);
  QFETCH(QString, action);
  QFETCH(QStringList, controls);
  Scene scene;
  const auto dialog = scene.dialog(saving);
  QCOMPARE(dialog->windowTitle(), caption);
  QCOMPARE(dialog->actionButton()->text(), action);
  QCOMPARE(dialog->cancelButton()->text(), QString("&Abbruch"));
  QVERIFY(dialog->isModal());
  QVERIFY(!dialog->parentWidget());
  for (const QString& name : controls) {
    const QWidget* control = dialog->findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable(name));
    QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(name));
  }
  // Only save_as has the field, and it must open empty.
  if (const auto* field = dialog->findChild<QLineEdit*>("Text1")) QCOMPARE(field->text(), QString());
  QCOMPARE(dialog->windowHandle()->transientParent(), scene.opener.windowHandle());
}

void FileDialogsTest::mnemonicsReachEveryControl_data() {
  QTest::addColumn<bool>("saving");
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("target");
  // Alt+D, V, L and A are checked in both dialogs. F belongs only to the open dialog; S and N
  // belong only to save_as.
  for (const bool saving : {false, true}) {
    const char* kind = saving ? "save_as" : "opendatei";
    QTest::addRow("%s, Alt+D", kind) << saving << int(Qt::Key_D) << "File1";
    QTest::addRow("%s, Alt+V", kind) << saving << int(Qt::Key_V) << "Dir1";
    QTest::addRow("%s, Alt+L", kind) << saving << int(Qt::Key_L) << "Drive1";
    QTest::addRow("%s, Alt+A", kind) << saving << int(Qt::Key_A) << "Command2";
  }
  QTest::newRow("opendatei, Alt+F") << false << int(Qt::Key_F) << "Command1";
  QTest::newRow("save_as, Alt+S") << true << int(Qt::Key_S) << "Command1";
  QTest::newRow("save_as, Alt+N") << true << int(Qt::Key_N) << "Text1";
}

void FileDialogsTest::mnemonicsReachEveryControl() {
  QFETCH(bool, saving);
  QFETCH(int, key);
  QFETCH(QString, target);
  Scene scene;
  const auto dialog = scene.dialog(saving);
  dialog->activateWindow();
  // Alt shortcuts are delivered only to the active window, so the test waits until the dialog is
  // active.
  QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
  // Focus starts on the cancel button, so a focus change to the target shows that the mnemonic
  // moved it.
  dialog->cancelButton()->setFocus();
  QTest::keyClick(dialog.get(), Qt::Key(key), Qt::AltModifier);
  if (const auto* button = dialog->findChild<QPushButton*>(target)) {
    // A button's mnemonic presses it; the click itself follows on a timer.
    QVERIFY(button->isDown());
  } else {
    QVERIFY(QApplication::focusWidget());
    // For a list, tree or field, the mnemonic must move focus to the control with the target name.
    QCOMPARE(QApplication::focusWidget()->objectName(), target);
  }
}

void FileDialogsTest::placesOfferHomeAndRoot() {
  Scene scene;
  const auto dialog = scene.dialog(false);
  QComboBox* places = dialog->placeList();
  // Home comes first and the root second; the tests below rely on index 0 being home.
  QCOMPARE(places->itemText(0), "Persönlicher Ordner (" + QDir::homePath() + ")");
  QCOMPARE(places->itemText(1), QString("Dateisystem (/)"));
  for (int i = 0; i < places->count(); ++i) {
    const QString text = places->itemText(i);
    // Entries that point into /proc, /sys or /dev must not be offered.
    QVERIFY2(!text.contains("(/proc") && !text.contains("(/sys") && !text.contains("(/dev"), qPrintable(text));
  }
}

void FileDialogsTest::fileListFiltersByPatternIgnoringCase_data() {
  QTest::addColumn<bool>("saving");
  QTest::addColumn<QString>("pattern");
  QTest::addColumn<QStringList>("listed");
  for (const bool saving : {false, true}) {
    const char* kind = saving ? "save_as" : "opendatei";
    QTest::addRow("%s *.tsp", kind) << saving << "*.tsp" << QStringList{"b.tsp", "VA2000.TSP"};
    QTest::addRow("%s *.dgr", kind) << saving << "*.dgr"
                                    << QStringList{"a.dgr", "mein plan-2.dgr", "probe.alt.dgr", "VA2000.DGR"};
  }
}

void FileDialogsTest::fileListFiltersByPatternIgnoringCase() {
  QFETCH(bool, saving);
  QFETCH(QString, pattern);
  QFETCH(QStringList, listed);
  Scene scene;
  const auto dialog = scene.dialog(saving, pattern);
  // The expected lists include names that differ in case, such as VA2000.TSP for *.tsp.
  QCOMPARE(listedNames(dialog->fileList()), listed);
}

void FileDialogsTest::directoryChangesRefreshTheFiles_data() {
  QTest::addColumn<bool>("byKey");
  QTest::newRow("double-click") << false;
  QTest::newRow("Enter") << true;
}

void FileDialogsTest::directoryChangesRefreshTheFiles() {
  QFETCH(bool, byKey);
  Scene scene;
  const auto dialog = scene.dialog(false);
  // Before the change, the start directory's subdirectory Archiv.tsp is in the tree.
  QVERIFY(listedDirectory(*dialog, "Archiv.tsp"));
  QVERIFY(openDirectory(*dialog, "unter", byKey));
  QCOMPARE(dialog->directory(), scene.dir / "unter");
  QCOMPARE(listedNames(dialog->fileList()), QStringList{"innen.tsp"});
  // After entering "unter" the tree holds only the path above and the new directory's
  // subdirectories, so Archiv.tsp is gone.
  QVERIFY2(!listedDirectory(*dialog, "Archiv.tsp"), "only the path and the new directory's subdirectories");

  // Goes back up by opening the temporary folder's own name, which stays in the tree as part of
  // the path.
  QVERIFY(openDirectory(*dialog, QString::fromStdString(scene.dir.path().filename().string()), byKey));
  QCOMPARE(dialog->directory(), scene.dir.path());
  QCOMPARE(listedNames(dialog->fileList()), (QStringList{"b.tsp", "VA2000.TSP"}));
  QVERIFY(scene.host.messages.empty());
  // In the open dialog, Enter on a directory only changes the directory.
  QVERIFY2(scene.opened.empty(), "Enter in the directory tree opens no file");
  QVERIFY(dialog->isVisible());
}

void FileDialogsTest::choosingAPlaceMovesTheDirectory() {
  Scene scene;
  const auto dialog = scene.dialog(false);
  QComboBox* places = dialog->placeList();
  // The start directory lies below one of the places, never in the home folder of the test.
  QVERIFY(places->currentIndex() > 0);
  places->setCurrentIndex(1);
  // Moves from index 1 to 0 by key, as the operator would. Only this change is expected to move
  // the directory to home.
  QTest::keyClick(places, Qt::Key_Up);
  QCOMPARE(places->currentIndex(), 0);
  QCOMPARE(dialog->directory(), Path(QDir::homePath().toStdString()));
  QVERIFY(scene.host.messages.empty());
}

void FileDialogsTest::nameFieldTakesOnlyLettersDigitsAndUnderscore_data() {
  QTest::addColumn<QString>("before");
  QTest::addColumn<bool>("selectAll");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("after");
  // Each row gives the text typed first, whether it is then selected, the keys typed, and the text
  // expected.
  QTest::newRow("ä") << "" << false << "ä" << "";
  QTest::newRow("blank") << "" << false << " " << "";
  QTest::newRow("minus") << "" << false << "-" << "";
  QTest::newRow("point") << "" << false << "." << "";
  QTest::newRow("other signs") << "" << false << "ÖÜß/\\:*?€@" << "";
  QTest::newRow("letters") << "" << false << "ProbeXYZ" << "ProbeXYZ";
  QTest::newRow("digits") << "" << false << "0123456789" << "0123456789";
  QTest::newRow("underscore") << "" << false << "_" << "_";
  // From "a ä-b.c_1" the blank, ä, minus and point are refused, which leaves "abc_1".
  QTest::newRow("mixed") << "" << false << "a ä-b.c_1" << "abc_1";
  // Two Backspaces turn "probe" into "pro".
  QTest::newRow("backspace") << "probe" << false << "\b\b" << "pro";
  // A refused key must neither insert anything nor replace the selected text.
  QTest::newRow("refused key keeps the selection") << "probe" << true << "-" << "probe";
  QTest::newRow("letter replaces the selection") << "probe" << true << "x" << "x";
}

void FileDialogsTest::nameFieldTakesOnlyLettersDigitsAndUnderscore() {
  QFETCH(QString, before);
  QFETCH(bool, selectAll);
  QFETCH(QString, typed);
  QFETCH(QString, after);
  Scene scene;
  const auto dialog = scene.saveDialog();
  QLineEdit* field = dialog->nameField();
  // Every "before" text is made only of accepted characters, so the same key path fills it in
  // full.
  typeKeys(field, before);
  if (selectAll) field->selectAll();
  typeKeys(field, typed);
  QCOMPARE(field->text(), after);
  QVERIFY(scene.saved.empty());
}

void FileDialogsTest::pastedNameLosesRefusedCharacters() {
  Scene scene;
  const auto dialog = scene.saveDialog();
  QGuiApplication::clipboard()->setText("mein plan-v2.tsp");
  QTest::keyClicks(dialog->nameField(), "x");
  // Pasting also drops refused characters. "mein plan-v2.tsp" loses its blank, minus and point and
  // becomes "meinplanv2tsp" (13 characters). After the typed "x" that gives 14 characters, and the
  // cursor ends behind them at position 14.
  dialog->nameField()->paste();
  QCOMPARE(dialog->nameField()->text(), QString("xmeinplanv2tsp"));
  QCOMPARE(dialog->nameField()->cursorPosition(), 14);
}

void FileDialogsTest::clickOnAFileOffersItsNameUpToTheFirstDot() {
  Scene scene;
  const auto dialog = scene.saveDialog();
  QLineEdit* field = dialog->nameField();
  QVERIFY(clickFile(*dialog, "VA2000.DGR"));
  QCOMPARE(field->text(), QString("VA2000"));
  QVERIFY2(clickFile(*dialog, "mein plan-2.dgr"), "the offered name keeps only what a name may hold");
  // "mein plan-2.dgr" is cut at its first dot to "mein plan-2", then loses the blank and minus.
  QCOMPARE(field->text(), QString("meinplan2"));
  QVERIFY(clickFile(*dialog, "probe.alt.dgr"));
  // Only the part before the first dot is offered, so "probe.alt.dgr" gives "probe".
  QCOMPARE(field->text(), QString("probe"));
  // Three Backspaces take "probe" to "pr", then "xy" gives "prxy".
  typeKeys(field, "\b\b\bxy");
  QCOMPARE(field->text(), QString("prxy"));
  QVERIFY2(clickFile(*dialog, "probe.alt.dgr"), "a click on the selected file offers its name again");
  QCOMPARE(field->text(), QString("probe"));
  QVERIFY(scene.saved.empty());
  QVERIFY(dialog->isVisible());
}

void FileDialogsTest::actionWithoutNameOrSelectionDoesNothing_data() {
  QTest::addColumn<bool>("saving");
  QTest::addColumn<bool>("byEnter");
  QTest::newRow("opendatei, button") << false << false;
  QTest::newRow("opendatei, Enter") << false << true;
  QTest::newRow("save_as, button") << true << false;
  QTest::newRow("save_as, Enter") << true << true;
}

void FileDialogsTest::actionWithoutNameOrSelectionDoesNothing() {
  QFETCH(bool, saving);
  QFETCH(bool, byEnter);
  Scene scene;
  const auto dialog = scene.dialog(saving);
  // Nothing is selected and the name field is empty, so neither dialog has anything to act on.
  QVERIFY(dialog->fileList()->selectedItems().isEmpty());
  if (byEnter) {
    // Enter goes to the name field in save_as and to the file list in opendatei, the controls that
    // would carry a choice.
    QWidget* focus = saving ? static_cast<QWidget*>(dialog->findChild<QLineEdit*>("Text1")) : dialog->fileList();
    QTest::keyClick(focus, Qt::Key_Return);
  } else {
    dialog->actionButton()->click();
  }
  QVERIFY(dialog->isVisible());
  QVERIFY(scene.opened.empty());
  QVERIFY(scene.saved.empty());
  // The dialog stays open, so the opener stays disabled.
  QVERIFY(!scene.opener.isEnabled());
  QVERIFY(scene.host.messages.empty());
}

void FileDialogsTest::openHandsOverTheChosenFileAndCloses_data() {
  QTest::addColumn<QString>("way");
  QTest::newRow("button") << "button";
  QTest::newRow("double-click") << "double-click";
  QTest::newRow("Enter") << "Enter";
}

void FileDialogsTest::openHandsOverTheChosenFileAndCloses() {
  QFETCH(QString, way);
  Scene scene;
  const auto dialog = scene.dialog(false);
  if (way == "double-click") {
    QVERIFY(doubleClickFile(*dialog, "VA2000.TSP"));
  } else {
    QVERIFY(clickFile(*dialog, "VA2000.TSP"));
    // A single click must only select the file; the callback runs on the action.
    QVERIFY2(scene.opened.empty(), "a click only selects");
    if (way == "button") dialog->actionButton()->click();
    if (way == "Enter") QTest::keyClick(dialog->fileList(), Qt::Key_Return);
  }
  // The callback receives the full path: the current directory plus the listed name.
  QCOMPARE(scene.opened, std::vector<Path>{scene.dir / "VA2000.TSP"});
  QVERIFY(!dialog->isVisible());
  QCOMPARE(dialog->result(), int(QDialog::Accepted));
  QVERIFY(scene.opener.isEnabled());
}

void FileDialogsTest::saveAnswerDecidesWhetherTheDialogCloses_data() {
  QTest::addColumn<bool>("answer");
  QTest::addColumn<QString>("way");
  for (const bool answer : {true, false}) {
    const char* said = answer ? "saved" : "refused";
    QTest::addRow("%s, button", said) << answer << "button";
    QTest::addRow("%s, Enter", said) << answer << "Enter";
    QTest::addRow("%s, double-click", said) << answer << "double-click";
  }
}

void FileDialogsTest::saveAnswerDecidesWhetherTheDialogCloses() {
  QFETCH(bool, answer);
  QFETCH(QString, way);
  Scene scene;
  scene.saveAnswer = answer;
  const auto dialog = scene.saveDialog();
  QLineEdit* field = dialog->nameField();
  if (way == "double-click") {
    // A double-click passes the name up to the first dot without its extension, the same path that
    // typing "VA2000" gives.
    QVERIFY(doubleClickFile(*dialog, "VA2000.DGR"));
  } else {
    QTest::keyClicks(field, "VA2000");
    if (way == "button") dialog->actionButton()->click();
    if (way == "Enter") QTest::keyClick(field, Qt::Key_Return);
  }
  QCOMPARE(scene.saved, std::vector<Path>{scene.dir / "VA2000"});
  // A false answer keeps the dialog open, the opener disabled and the typed name in place, so the
  // operator can try again.
  QCOMPARE(dialog->isVisible(), !answer);
  QCOMPARE(scene.opener.isEnabled(), answer);
  if (!answer) QCOMPARE(field->text(), QString("VA2000"));
}

void FileDialogsTest::unreadableDirectoryGivesOneMessageAndStays_data() {
  QTest::addColumn<bool>("locked");
  QTest::newRow("without permission") << true;
  QTest::newRow("removed after listing") << false;
}

void FileDialogsTest::unreadableDirectoryGivesOneMessageAndStays() {
  QFETCH(bool, locked);
  // Only the locked row is skipped for root; the removed directory still fails to open for root.
  if (locked && ::geteuid() == 0) QSKIP("permissions do not stop root from reading");
  Scene scene;
  const auto dialog = scene.dialog(false);
  const Path target = scene.dir / "unter";
  if (locked) {
    // The tree was filled while "unter" was readable, so it still lists the directory the test now
    // makes unreadable.
    std::filesystem::permissions(target, std::filesystem::perms::none);
  } else {
    std::filesystem::remove_all(target);
  }
  QVERIFY(openDirectory(*dialog, "unter", true));
  // Rights are given back before the checks, so a failing QCOMPARE, which returns at once, does
  // not leave a locked directory behind.
  if (locked) std::filesystem::permissions(target, std::filesystem::perms::owner_all);
  // Exactly one message: opening the unreadable directory must not report twice.
  QCOMPARE(scene.host.messages, std::vector<std::string>{unreadableMessage(target)});
  // The dialog stays in the directory it was showing, with its files and its tree unchanged.
  QCOMPARE(dialog->directory(), scene.dir.path());
  QCOMPARE(listedNames(dialog->fileList()), (QStringList{"b.tsp", "VA2000.TSP"}));
  QVERIFY(listedDirectory(*dialog, "unter"));
  QVERIFY(dialog->isVisible());
  QVERIFY(scene.opened.empty());
}

void FileDialogsTest::unreadableStartDirectoryGivesOneMessage() {
  Scene scene;
  const Path missing = scene.dir / "fehlt";
  const auto dialog = scene.dialog(true, "*.tsp", missing);
  QCOMPARE(scene.host.messages, std::vector<std::string>{unreadableMessage(missing)});
  // The message came while the opener was still enabled, that is, before the dialog disabled it.
  // Only one message was shown.
  QCOMPARE(scene.host.openerEnabledAtMessage, std::vector<bool>{true});
  QVERIFY(!scene.opener.isEnabled());
  // The dialog still reports the missing directory as its own, with an empty file list.
  QCOMPARE(dialog->directory(), missing);
  QCOMPARE(dialog->fileList()->count(), 0);
  QVERIFY2(listedDirectory(*dialog, QString::fromStdString(scene.dir.path().filename().string())),
           "the way back up stays in the tree");
  QVERIFY(dialog->isVisible());
}

void FileDialogsTest::openerIsDisabledUntilTheDialogCloses_data() {
  QTest::addColumn<bool>("saving");
  QTest::addColumn<QString>("way");
  for (const bool saving : {false, true}) {
    const char* kind = saving ? "save_as" : "opendatei";
    // Five ways to end the dialog; only "action" may call the callback.
    for (const char* way : {"Abbruch", "close box", "Escape", "action", "destroyed"}) {
      QTest::addRow("%s, %s", kind, way) << saving << QString(way);
    }
  }
}

void FileDialogsTest::openerIsDisabledUntilTheDialogCloses() {
  QFETCH(bool, saving);
  QFETCH(QString, way);
  Scene scene;
  auto dialog = scene.dialog(saving);
  QVERIFY(!scene.opener.isEnabled());
  // Disabling the opener must not disable the dialog, even though the dialog is tied to it.
  QVERIFY2(dialog->isEnabled(), "the dialog is not disabled with its opener");
  if (way == "Abbruch") dialog->cancelButton()->click();
  if (way == "close box") dialog->close();
  if (way == "Escape") QTest::keyClick(dialog.get(), Qt::Key_Escape);
  if (way == "action") {
    // The action needs a selection in the open dialog. In save_as, clicking VA2000.TSP fills the
    // name field.
    QVERIFY(clickFile(*dialog, "VA2000.TSP"));
    dialog->actionButton()->click();
  }
  // Destroying an open dialog must enable the opener as well.
  if (way == "destroyed") dialog.reset();
  QVERIFY(scene.opener.isEnabled());
  if (dialog) QVERIFY(!dialog->isVisible());
  const std::size_t called = scene.opened.size() + scene.saved.size();
  // "action" calls exactly one callback, and no other way calls any.
  QCOMPARE(called, std::size_t(way == "action" ? 1 : 0));
}

void FileDialogsTest::execRunsModallyAndFreesTheOpener() {
  Scene scene;
  // Built directly rather than through Scene, so exec() runs the dialog's own nested event loop.
  save_as dialog(&scene.opener, scene.host, "*.tsp", scene.dir.path(), [&](const Path& path) {
    scene.saved.push_back(path);
    return true;
  });
  bool openerDisabledWhileRunning = false;
  // A zero-delay timer fires inside exec()'s event loop, so the lambda sees the dialog while it
  // runs and ends it with the save.
  QTimer::singleShot(0, &dialog, [&] {
    openerDisabledWhileRunning = !scene.opener.isEnabled() && dialog.isVisible();
    QTest::keyClicks(dialog.nameField(), "probe");
    dialog.actionButton()->click();
  });
  QCOMPARE(dialog.exec(), int(QDialog::Accepted));
  QVERIFY(openerDisabledWhileRunning);
  // exec() makes the dialog application-modal.
  QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
  QCOMPARE(scene.saved, std::vector<Path>{scene.dir / "probe"});
  QVERIFY(scene.opener.isEnabled());
}

QTEST_MAIN(FileDialogsTest)
#include "file_dialogs_test.moc"
