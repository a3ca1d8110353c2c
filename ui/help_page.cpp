/*
 * Opens the one shared help window and binds F1 to it. openHelpPage checks that the help file
 * exists, then reuses a static HelpWindow while its parent still matches the current modal widget,
 * or else recreates it under that widget. addHelpKey adds a window-wide F1 action that asks
 * contextNow for the section when it is pressed.
 */
#include "ui/help_page.h"

#include <QAction>
#include <QApplication>
#include <QPointer>

#include "ui/help_window.h"

namespace lumivox {

HelpWindow* openHelpPage(const DataFiles& files, Host& host, int context) {
  const auto path = files.helpFile();
  if (!std::filesystem::exists(path)) {
    host.showMessage("Die Hilfedatei " + path.string() + " konnte nicht geöffnet werden.", " Hilfe",
                     MessageIcon::Warning);
    return nullptr;
  }
  static QPointer<HelpWindow> window;
  // A modal window blocks every other window but its own children: the help window becomes one of them.
  QWidget* modal = QApplication::activeModalWidget();
  // When the modal widget has changed, the old window is deleted and the QPointer becomes null, so
  // the next line rebuilds it under the new parent.
  if (window && window->parentWidget() != modal) delete window;
  if (!window) window = new HelpWindow(modal);
  window->show();
  window->showSection(path, context);
  window->raise();
  window->activateWindow();
  return window;
}

void addHelpKey(QWidget& window, const DataFiles& files, Host& host, std::function<int()> contextNow) {
  auto* help = new QAction("Hilfe", &window);
  help->setObjectName("helpKey");
  help->setShortcut(QKeySequence(Qt::Key_F1));
  help->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(help, &QAction::triggered, &window,
                   [&files, &host, contextNow = std::move(contextNow)] { openHelpPage(files, host, contextNow()); });
  window.addAction(help);
}

}  // namespace lumivox
