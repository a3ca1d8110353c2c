// Every window as assistive technology sees it, through Qt's accessibility tree: a label reads what it
// shows (a figure above all), every button, field, list and slider has a name, and every control the
// operator works with can be reached with Tab.
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QLabel>
#include <QSlider>
#include <QPointer>
#include <QtTest>

#include "tests/support/emulator_process.h"
#include "tests/support/help_fixture.h"
#include "tests/support/program_fixture.h"
#include "ui/com_setzen.h"
#include "ui/gs.h"
#include "ui/help_page.h"
#include "ui/laenge.h"
#include "ui/opendatei.h"
#include "ui/save_as.h"
#include "ui/start_neu.h"
#include "ui/texte.h"
#include "ui/timerprogramm.h"
#include "ui/tsa.h"
#include "ui/warten.h"
#include "ui/zeit.h"

using namespace lumivox;

namespace {

QString shownText(const QLabel& label) {
  QString text = label.text();
  if (label.buddy()) text.remove('&');
  return text.simplified();
}

bool named(QAccessible::Role role) {
  switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
      return true;
    default:
      return false;
  }
}

// Items of lists and trees are named by their own text; the parts of a combo box are the combo box's.
bool ownsItsChildren(QAccessible::Role role) {
  return role == QAccessible::List || role == QAccessible::Tree || role == QAccessible::Table ||
         role == QAccessible::ComboBox;
}

// What the walk through one window found.
struct Walk {
  QStringList faults;
  QStringList figureLabels;  // object names of the labels that showed a figure

  void visit(QAccessibleInterface* node, const QString& window) {
    if (!node || !node->isValid() || node->state().invisible) return;
    const QString name = node->text(QAccessible::Name).simplified();
    const QString where = window + "/" + node->object()->objectName() + " (" +
                          node->object()->metaObject()->className() + ")";
    if (const auto* label = qobject_cast<const QLabel*>(node->object())) {
      const QString shown = shownText(*label);
      if (!name.contains(shown)) faults << where + ": reads \"" + name + "\" but shows \"" + shown + "\"";
      if (shown.contains(QRegularExpression("\\d"))) figureLabels << label->objectName();
    }
    if (named(node->role()) && name.isEmpty()) faults << where + ": no name";
    if (const auto* slider = qobject_cast<const QAbstractSlider*>(node->object())) {
      const QAccessibleValueInterface* value = node->valueInterface();
      if (!value || value->currentValue().toInt() != slider->value()) faults << where + ": value not read";
    }
    if (ownsItsChildren(node->role())) return;
    for (int i = 0; i < node->childCount(); ++i) visit(node->child(i), window);
  }

  void check(QWidget* window) {
    QVERIFY(window);
    QVERIFY(window->isVisible());
    visit(QAccessible::queryAccessibleInterface(window), window->objectName());
    // Every control the operator works with is reached with Tab.
    for (QWidget* control : window->findChildren<QWidget*>()) {
      if (!control->isVisibleTo(window) || !control->isEnabled() || control->objectName().startsWith("qt_")) continue;
      // A list's scroll bars move with the list's own keys.
      const bool operated = qobject_cast<QAbstractButton*>(control) || qobject_cast<QComboBox*>(control) ||
                            qobject_cast<QSlider*>(control) || qobject_cast<QAbstractItemView*>(control) ||
                            (qobject_cast<QLineEdit*>(control) && !qobject_cast<QLineEdit*>(control)->isReadOnly());
      if (operated && !(control->focusPolicy() & Qt::TabFocus) && control->width() > 1) {
        faults << window->objectName() + "/" + control->objectName() + ": not reached with Tab";
      }
    }
  }
};

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void everyWindowReadsWhatItShowsAndNamesItsControls();
  void theSearchWindowReadsItsLine();
};

void AccessibilityTest::everyWindowReadsWhatItShowsAndNamesItsControls() {
  testing::EmulatorProcess emulator({"--columns", "80", "--active", "7"});
  testing::Program program(emulator.device());
  testing::installHelpPage(program.dataDir);
  Walk walk;
  hm* main = program.window.get();
  walk.check(main);

  for (const bool unlocked : {false, true}) {
    program.start.settings.serviceUnlocked = unlocked;
    QPointer<Laenge> columns = main->openColumnCount();
    columns->setObjectName(unlocked ? "Laenge unlocked" : "Laenge");
    walk.check(columns);
    columns->close();
  }
  {
    QPointer<zeit> clock = main->openDateTime();
    clock->setObjectName("zeit");
    walk.check(clock);
    clock->close();
  }
  {
    QPointer<TSA> memory = main->openSwitchTextMemory();
    memory->setObjectName("TSA");
    walk.check(memory);
    memory->close();
  }
  {
    ProgramSettings settings = program.start.settings;
    settings.displayMissing = true;
    COM_setzen port(settings, main);
    port.show();
    walk.check(&port);
  }
  {
    Warten wait(main);
    wait.setObjectName("Warten");
    wait.showLabel("5 Sekunden muß nun gewartet werden !");
    walk.check(&wait);
  }

  QPointer<texte> editor = main->openEditor();
  walk.check(editor);
  {
    opendatei open(editor, program.host, "*.tsp", " Textdatei laden", program.dataDir,
                   [](const std::filesystem::path&) {});
    open.setObjectName("opendatei");
    open.show();
    walk.check(&open);
  }
  {
    save_as save(editor, program.host, "*.tsp", program.dataDir, [](const std::filesystem::path&) { return true; });
    save.setObjectName("save_as");
    save.show();
    walk.check(&save);
  }
  {
    QPointer<Gs> graphics = editor->openGraphicEditor();
    walk.check(graphics);
    graphics->close();
    QTRY_VERIFY(graphics.isNull());
  }
  {
    QPointer<Timerprogramm> timers = editor->openTimerWindow();
    walk.check(timers);
    timers->close();
    QTRY_VERIFY(timers.isNull());
  }
  {
    QPointer<HelpWindow> help = openHelpPage(program.start.files, program.host, EditorHelpContext);
    walk.check(help);
    help->close();
  }
  editor->close();
  QTRY_VERIFY(editor.isNull());

  QVERIFY2(walk.faults.isEmpty(), qPrintable(walk.faults.join("\n")));
  // The walk reached the labels that show figures: the status corner, the editor's figures, the character in the
  // pixel editor's grid, the clock, the active text memory.
  for (const char* figure : {"la3_0", "la3_1", "Label1", "Label6", "Label7", "SSPanel1_1", "dateLabel", "timeLabel"}) {
    QVERIFY2(walk.figureLabels.contains(figure), figure);
  }
}

void AccessibilityTest::theSearchWindowReadsItsLine() {
  testing::Program program("/nonexistent/lumivox-test-device");
  STartNeu search(*program.context, nullptr);
  search.runSearch();
  // The line is painted, not a label: the window's name carries it.
  QVERIFY(search.line().startsWith("suche Lumivox an Com"));
  QCOMPARE(QAccessible::queryAccessibleInterface(&search)->text(QAccessible::Name), search.line());
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
