/*
 * The main menu window. Each entry is a pair of labels: an even shadow label and an odd caption
 * label offset above it. A status corner and a help button complete the window, over a painted
 * gradient. start runs the startup search with the window disabled, then places the title and help
 * button and fills the status. eventFilter routes hover, focus, clicks and keys on labels to
 * highlight_ and runMenuAction, where each action opens a window or runs a link operation.
 * refreshStatus rereads the settings whenever the window becomes active and enabled.
 */
#include "ui/hm.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "app/service_code.h"
#include "link/factory_reset.h"
#include "ui/com_setzen.h"
#include "ui/exchange_lock.h"
#include "ui/gradient_painter.h"
#include "ui/help_page.h"
#include "ui/laenge.h"
#include "ui/start_neu.h"
#include "ui/texte.h"
#include "ui/tsa.h"
#include "ui/zeit.h"

namespace lumivox {

namespace {

constexpr int WindowWidth = 800;
constexpr int WindowHeight = 600;
constexpr int MenuLeft = 60;
constexpr int MenuTop = 150;
// Row r of the menu lies at 150 + 52 * r pixels from the top; row 3, for example, is at 306.
constexpr int MenuPitch = 52;
// The caption lies 30 twips right of and 10 twips below its shadow.
constexpr int CaptionOffsetX = 2;
constexpr int CaptionOffsetY = 1;

const char* const WindowCaption = " Steuerprogramm für Werbeanzeigen LUMIVOX       Version 2.5  (19.10.07)";

QColor qcolor(Rgb c) { return QColor(c.r, c.g, c.b); }

QLabel* statusLabel(QWidget* parent, const QColor& color, double points, bool underline = false) {
  auto* label = new QLabel(parent);
  QFont font = label->font();
  font.setPointSizeF(points);
  font.setBold(true);
  font.setUnderline(underline);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, color);
  label->setPalette(palette);
  return label;
}

}  // namespace

hm::hm(ProgramContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), context_(context) {
  setObjectName("hm");
  setWindowTitle(QString::fromUtf8(WindowCaption));
  setFixedSize(WindowWidth, WindowHeight);
  setMouseTracking(true);

  title_ = new TitleLabel(this);
  title_->move(150, 20);
  buildMenu();

  Label2_ = statusLabel(this, QColor(255, 255, 0), 12, true);
  Label2_->setObjectName("Label2");
  Label2_->setText("Parameter :");
  // The filter catches double-clicks on this label to open the column count window.
  Label2_->installEventFilter(this);
  Label2_->move(500, 430);
  la3_[0] = statusLabel(this, QColor(255, 0, 0), 13.5);
  la3_[0]->setObjectName("la3_0");
  la3_[0]->setGeometry(500, 460, 290, 26);
  la3_[1] = statusLabel(this, QColor(255, 0, 0), 13.5);
  la3_[1]->setObjectName("la3_1");
  la3_[1]->setGeometry(500, 488, 290, 26);
  Label1_ = statusLabel(this, QColor(255, 0, 0), 13.5);
  Label1_->setObjectName("Label1");
  Label1_->setGeometry(500, 516, 290, 26);
  // Hidden; refreshStatus keeps the simulation column count in it.
  Label3_ = new QLabel(this);
  Label3_->setObjectName("Label3");
  Label3_->hide();

  c1_ = new QPushButton("?", this);
  c1_->setObjectName("c1");
  c1_->setToolTip(" Hilfe ! ");
  c1_->setAccessibleName("Hilfe");
  c1_->setFixedSize(32, 32);
  connect(c1_, &QPushButton::clicked, this, &hm::openHelp);
  // The window starts with the focus on "?", so that no entry looks chosen before the operator moves.
  setTabOrder(c1_, labels_[1]);
  addHelpKey(*this, context_.model.files(), context_.host, [] { return MainMenuHelpContext; });
}

void hm::buildMenu() {
  QFont font("Sans Serif");
  font.setPointSize(24);
  font.setBold(true);
  int row = 0;
  // Both labels of a pair share caption and tooltip; the caption (k = 1) is offset by (2, 1), so
  // in row 2 the shadow sits at (60, 254) and the caption at (62, 255).
  for (const auto& pair : MenuPairsTopDown) {
    for (int k = 0; k < 2; ++k) {
      auto* label = new QLabel(QString::fromUtf8(pair.caption), this);
      label->setObjectName(QString("La1_%1").arg(pair.evenIndex + k));
      label->setFont(font);
      label->setAttribute(Qt::WA_TranslucentBackground);
      label->setToolTip(QString::fromUtf8(pair.tooltip));
      label->setMouseTracking(true);
      label->installEventFilter(this);
      label->adjustSize();
      label->move(MenuLeft + k * CaptionOffsetX, MenuTop + row * MenuPitch + k * CaptionOffsetY);
      label->setVisible(pair.visible);
      labels_[static_cast<std::size_t>(pair.evenIndex + k)] = label;
    }
    ++row;
  }
  // Odd labels carry the caption and lie on top of their shadows.
  for (int i = 1; i < MenuLabelCount; i += 2) labels_[static_cast<std::size_t>(i)]->raise();
  // Colours and focus rules are set only once all labels exist, since both loops index every
  // label.
  applyColors();
  reachEntriesByKeyboard();
}

void hm::reachEntriesByKeyboard() {
  // Tab goes from caption to caption of the entries that work; Space or Enter runs one.
  for (int i = 1; i < MenuLabelCount; i += 2) {
    // Only captions take Tab focus, and only while entryEnabled, which also checks the shadow,
    // allows them.
    labels_[static_cast<std::size_t>(i)]->setFocusPolicy(entryEnabled(i) ? Qt::TabFocus : Qt::NoFocus);
  }
}

void hm::applyColors() {
  for (int i = 0; i < MenuLabelCount; ++i) {
    QPalette palette = labels_[static_cast<std::size_t>(i)]->palette();
    // highlight_.colors holds one colour per label index, shadows included.
    palette.setColor(QPalette::WindowText, qcolor(highlight_.colors[static_cast<std::size_t>(i)]));
    labels_[static_cast<std::size_t>(i)]->setPalette(palette);
  }
}

void hm::start() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
  show();
  // repaint paints at once instead of queueing, so the lighter start gradient shows before the
  // search runs.
  setEnabled(false);
  gradientTop_ = {0, 0, 192};
  repaint();

  // The model is told of the start before the search and of its end afterwards.
  context_.model.beginStart();
  STartNeu search(context_, this);
  search.runSearch();

  title_->setPointSize(72);
  title_->move(width() - title_->width() - 20, 10);
  c1_->move(width() - c1_->width() - 7, 7);
  context_.model.finishStart();
  refreshStatus();
  setEnabled(true);
  activateWindow();
  // A write failure from the start is reported only once the window is usable again.
  if (const auto& failure = context_.model.startWriteFailure()) lumivox::show(context_.host, *failure);
}

void hm::refreshStatus() {
  gradientTop_ = {0, 0, 128};
  const StatusCorner corner = statusCorner(context_.model.settings());
  la3_[0]->setText(QString::fromStdString(corner.portLine));
  la3_[1]->setText(QString::fromStdString(corner.versionLine));
  Label1_->setText(QString::fromStdString(corner.columnsLine));
  // Disabling the shadow labels 6 and 12 is enough to switch off their entries, because
  // entryEnabled checks both labels of a pair.
  labels_[6]->setEnabled(corner.displayEntriesEnabled);
  labels_[12]->setEnabled(corner.displayEntriesEnabled);
  // The Tab order must follow the new enabled state.
  reachEntriesByKeyboard();
  Label3_->setText(QString::number(context_.model.settings().simColumns));
  update();
}

void hm::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  fillGradient(*this, painter, gradientTop_, {192, 192, 255});
}

void hm::changeEvent(QEvent* event) {
  // Returning to the window from another one refreshes the status; a disabled window, as during
  // start, is skipped.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && isEnabled()) refreshStatus();
  QWidget::changeEvent(event);
}

void hm::pointerOver(int labelIndex) {
  if (labelIndex < 0) {
    highlight_.leave();
  } else if (highlight_.hover(labelIndex) < 0) {
    return;
  }
  applyColors();
}

void hm::mouseMoveEvent(QMouseEvent* event) {
  // The pointer over the window's own area clears the highlight.
  pointerOver(-1);
  QWidget::mouseMoveEvent(event);
}

bool hm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Label2_ && event->type() == QEvent::MouseButtonDblClick) {
    openColumnCount();
    return true;
  }
  for (int i = 0; i < MenuLabelCount; ++i) {
    // Each label is tested once; the break ends the search after the matching label.
    if (watched != labels_[static_cast<std::size_t>(i)]) continue;
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove || event->type() == QEvent::FocusIn) {
      pointerOver(i);
    } else if (event->type() == QEvent::MouseButtonPress &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && entryEnabled(i)) {
      runMenuAction(i);
      return true;
    } else if (event->type() == QEvent::KeyPress && entryEnabled(i)) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        runMenuAction(i);
        return true;
      }
    }
    break;
  }
  return QWidget::eventFilter(watched, event);
}

bool hm::entryEnabled(int labelIndex) const {
  // An entry is switched off through its shadow label; its caption follows it.
  const int shadow = labelIndex - labelIndex % 2;
  return labels_[static_cast<std::size_t>(labelIndex)]->isEnabled() && labels_[static_cast<std::size_t>(shadow)]->isEnabled();
}

void hm::runMenuAction(int labelIndex) {
  switch (menuAction(labelIndex)) {
    case MenuAction::ProgramEnd:
      // Nothing is held open between operations; everything is on disk already.
      QApplication::quit();
      break;
    case MenuAction::PortSettings:
      openPortSettings();
      break;
    case MenuAction::Search:
      openSearch();
      break;
    case MenuAction::SwitchTextMemory:
      openSwitchTextMemory();
      break;
    case MenuAction::DateTime:
      openDateTime();
      break;
    case MenuAction::FactoryReset:
      // A factory reset runs only while the link is idle; the lock lasts until the reset returns.
      if (context_.link.idle()) {
        ExchangeLock lock(this);
        factoryReset(context_.link);
      }
      break;
    case MenuAction::Editor:
      openEditor();
      break;
    case MenuAction::None:
      break;
  }
}

void hm::openPortSettings() {
  // The window stays disabled for the whole modal exec and is re-enabled before the status
  // refresh.
  setEnabled(false);
  COM_setzen window(context_.model.settings(), this);
  addHelpKey(window, context_.model.files(), context_.host, [] { return PortSettingsHelpContext; });
  connect(&window, &COM_setzen::columnCountRefused, this, [this] {
    lumivox::show(context_.host, ColumnCountRefused);
  });
  const bool ok = window.exec() == QDialog::Accepted;
  // A column count is passed only when the dialog was accepted; the port choice is always passed.
  context_.model.closePortSettings(window.choice(), ok ? window.columnCount() : std::nullopt, context_.link);
  if (const auto failure = ok ? context_.model.takeSettingsWriteFailure() : std::nullopt) {
    lumivox::show(context_.host, *failure);
  }
  setEnabled(true);
  refreshStatus();
}

TSA* hm::openSwitchTextMemory() {
  // The window receives its menu label; it is not deleted here, and the pointer is returned to the
  // caller.
  auto* window = new TSA(context_, this, menuLabel(SwitchTextMemoryLabel));
  window->show();
  window->queryDisplay();
  return window;
}

zeit* hm::openDateTime() {
  auto* window = new zeit(context_, this, menuLabel(DateTimeLabel));
  window->show();
  return window;
}

Laenge* hm::openColumnCount() {
  auto* window = new Laenge(context_, this);
  window->show();
  return window;
}

texte* hm::openEditor() {
  auto* window = new texte(context_, this);
  // Once the editor is deleted, the menu takes the focus back and rereads the status.
  connect(window, &QObject::destroyed, this, [this] {
    activateWindow();
    refreshStatus();
  });
  window->open();
  return window;
}

void hm::openSearch() {
  {
    ExchangeLock lock(this);
    STartNeu search(context_, this);
    search.runSearch();
  }
  refreshStatus();
}

void hm::openHelp() { openHelpPage(context_.model.files(), context_.host, MainMenuHelpContext); }

}  // namespace lumivox
