/*
 * A help viewer: a QTextBrowser showing a local page, back and forward buttons that follow the
 * browser's history signals, and a search bar. showSection loads the page at an anchor and updates
 * the title; findInPage searches from the cursor and wraps once. Shortcuts for Back, Forward,
 * Find, FindNext and FindPrevious are window actions calling the same code as the buttons. Because
 * of WA_DeleteOnClose, closing deletes the window, and openHelpPage's QPointer then reads null.
 */
#include "ui/help_window.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>

namespace lumivox {

namespace {

constexpr const char* NotFound = "nicht gefunden";

QPushButton* toolButton(QWidget* parent, const char* name, const QString& caption, const QString& tip) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setToolTip(tip);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("Hilfe");
  setAttribute(Qt::WA_DeleteOnClose);
  // An open help window does not keep the program running when the main window closes.
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle("Hilfe");
  resize(680, 560);

  back_ = toolButton(this, "back", "◀ &Zurück", "Zum vorher gezeigten Abschnitt (Alt+Links)");
  back_->setAccessibleName("Zurück");
  forward_ = toolButton(this, "forward", "&Vor ▶", "Zum Abschnitt, von dem Sie zurückgegangen sind (Alt+Rechts)");
  forward_->setAccessibleName("Vor");
  auto* searchLabel = new QLabel("&Suchen:", this);
  search_ = new QLineEdit(this);
  search_->setObjectName("search");
  search_->setAccessibleName("Suchen");
  search_->setClearButtonEnabled(true);
  searchLabel->setBuddy(search_);
  findNext_ = toolButton(this, "findNext", "&Weitersuchen", "Die nächste Stelle (Eingabetaste, F3)");
  findPrevious_ = toolButton(this, "findPrevious", "Zu&rücksuchen", "Die vorige Stelle (Umschalt+F3)");
  note_ = new QLabel(this);
  note_->setObjectName("searchNote");

  browser_ = new QTextBrowser(this);
  browser_->setObjectName("browser");
  browser_->setAccessibleName("Hilfetext");
  browser_->setOpenLinks(true);
  // Links inside the page are followed in the browser; external links are not opened.
  browser_->setOpenExternalLinks(false);

  auto* bar = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{back_, forward_}) bar->addWidget(w);
  bar->addSpacing(16);
  for (QWidget* w : std::initializer_list<QWidget*>{searchLabel, search_, findNext_, findPrevious_, note_}) {
    bar->addWidget(w);
  }
  bar->setStretch(3, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(browser_, 1);
  // The page first: the keys that scroll it work at once.
  for (auto [from, to] : {std::pair<QWidget*, QWidget*>{browser_, back_}, {back_, forward_}, {forward_, search_},
                          {search_, findNext_}, {findNext_, findPrevious_}}) {
    setTabOrder(from, to);
  }
  browser_->setFocus();

  // Both start disabled until the browser reports history through backwardAvailable and
  // forwardAvailable.
  back_->setEnabled(false);
  forward_->setEnabled(false);
  connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
  // Every new source, including one reached by a link or history, updates the window title.
  connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::showTitle);
  connect(search_, &QLineEdit::returnPressed, this, [this] { findInPage(); });
  // Editing the search text removes an earlier not-found note.
  connect(search_, &QLineEdit::textEdited, note_, &QLabel::clear);
  connect(findNext_, &QPushButton::clicked, this, [this] { findInPage(); });
  connect(findPrevious_, &QPushButton::clicked, this, [this] { findInPage(true); });

  // Each action is added to the window, so its keys work wherever the focus is inside it.
  const auto shortcut = [this](const QList<QKeySequence>& keys, const std::function<void()>& run) {
    auto* action = new QAction(this);
    action->setShortcuts(keys);
    connect(action, &QAction::triggered, this, run);
    addAction(action);
  };
  shortcut({QKeySequence::Back}, [this] { browser_->backward(); });
  shortcut({QKeySequence::Forward}, [this] { browser_->forward(); });
  shortcut({QKeySequence::Find}, [this] {
    search_->setFocus(Qt::ShortcutFocusReason);
    search_->selectAll();
  });
  shortcut({QKeySequence::FindNext}, [this] { findInPage(); });
  shortcut({QKeySequence::FindPrevious}, [this] { findInPage(true); });
}

void HelpWindow::showSection(const std::filesystem::path& page, int context) {
  QUrl url = QUrl::fromLocalFile(QString::fromStdString(page.string()));
  // The anchor name joins the word and the number, for example context 130 gives the fragment
  // kontext130.
  url.setFragment(QString("kontext%1").arg(context));
  browser_->setSource(url);
  // The page is laid out only once the window shows; scrolling again puts the heading at the top then.
  browser_->scrollToAnchor(url.fragment());
  note_->clear();
  showTitle();
}

bool HelpWindow::findInPage(bool backwards) {
  const QString text = search_->text();
  note_->clear();
  // An empty search field does nothing and shows no note.
  if (text.isEmpty()) return false;
  // Empty flags search forward from the cursor.
  const QTextDocument::FindFlags flags = backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
  if (browser_->find(text, flags)) return true;
  // Once round the page: from the other end.
  const QTextCursor before = browser_->textCursor();
  QTextCursor end(browser_->document());
  // Searching forward restarts from the start of the document; searching backward restarts from
  // the end.
  end.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
  browser_->setTextCursor(end);
  if (browser_->find(text, flags)) return true;
  browser_->setTextCursor(before);
  note_->setText(NotFound);
  return false;
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void HelpWindow::showTitle() {
  const QString title = browser_->documentTitle();
  // Pages without a title fall back to the plain window name.
  setWindowTitle(title.isEmpty() ? QString("Hilfe") : title);
}

}  // namespace lumivox
