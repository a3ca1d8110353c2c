/*
 * A window that shows the PC's date and time and can send that time to the display or open the
 * desktop's clock settings. The constructor builds two sunken label panels and three buttons,
 * starts a 100 ms timer, places the window and installs the help key. Each timer tick rewrites
 * both labels, while activation and focus refresh only the date. Sending runs only when the link
 * is idle, holds an ExchangeLock around it and then closes the window. The destructor stops the
 * timer and calls setTimer(false) on the exchange.
 */
#include "ui/zeit.h"

#include <QEvent>
#include <QFrame>
#include <QProcess>
#include <QVBoxLayout>

#include "link/clock_texts.h"
#include "link/date_time_command.h"
#include "ui/exchange_lock.h"
#include "ui/help_page.h"

namespace lumivox {

namespace {

// Ten refreshes a second, so a new second appears on screen at most about 100 ms late.
constexpr int TickMillis = 100;
// 100 twips at 15 twips per pixel.
constexpr int RightInsetPixels = 7;
#ifdef Q_OS_WIN
constexpr const char* ClockSettingsFailed =
    "Die Zeitfunktion konnte nicht aktiviert werden. Stellen Sie die Rechnerzeit direkt im Windows ein !";
#else
constexpr const char* ClockSettingsFailed =
    "Die Zeitfunktion konnte nicht aktiviert werden. Stellen Sie die Rechnerzeit in den Systemeinstellungen ein !";
#endif

// Wraps a centred navy label in a sunken panel, adds the panel to `layout` and returns the label;
// Qt parenting leaves both owned by `parent`.
QLabel* clockPanel(QWidget* parent, QVBoxLayout* layout) {
  auto* panel = new QFrame(parent);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  auto* label = new QLabel(panel);
  label->setAlignment(Qt::AlignCenter);
  label->setStyleSheet("color: rgb(0, 0, 128);");
  (new QVBoxLayout(panel))->addWidget(label);
  layout->addWidget(panel);
  return label;
}

}  // namespace

zeit::zeit(ProgramContext& context, QWidget* opener, const QWidget* anchor)
    : QWidget(opener, Qt::Window), context_(context), opener_(opener) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Datum und Zeit ");
  QFont font("MS Sans Serif");
  font.setPointSizeF(8.25);
  font.setBold(true);
  setFont(font);

  auto* layout = new QVBoxLayout(this);
  dateLabel_ = clockPanel(this, layout);
  dateLabel_->setObjectName("dateLabel");
  timeLabel_ = clockPanel(this, layout);
  timeLabel_->setObjectName("timeLabel");
  Command1_ = new QPushButton("&Zur Anzeige  senden", this);
  Command1_->setObjectName("Command1");
  Command2_ = new QPushButton("&Rechnerzeit neu setzen", this);
  Command2_->setObjectName("Command2");
  Command2_->setToolTip("PC-Zeit kann korrigiert werden");
  Command3_ = new QPushButton("Zum &Hauptmenü", this);
  Command3_->setObjectName("Command3");
  for (QPushButton* button : {Command1_, Command2_, Command3_}) layout->addWidget(button);
  connect(Command1_, &QPushButton::clicked, this, &zeit::sendToDisplay);
  connect(Command2_, &QPushButton::clicked, this, &zeit::openPcClockSettings);
  connect(Command3_, &QPushButton::clicked, this, &QWidget::close);

  // Without an open port there is nothing to send to.
  context_.link.exchange().discardInput();
  Command1_->setEnabled(context_.port.isOpen());
  connect(&t1_, &QTimer::timeout, this, &zeit::tick);
  t1_.start(TickMillis);
  // The opener takes no input while this window is open.
  setWindowModality(Qt::WindowModal);

  adjustSize();
  // Without an opener or anchor, the window keeps the position Qt gives it.
  if (opener_ && anchor) {
    const QPoint anchorMiddle = anchor->mapToGlobal(QPoint(0, anchor->height() / 2));
    const int right = opener_->mapToGlobal(QPoint(opener_->width(), 0)).x() - RightInsetPixels;
    // Right edge sits RightInsetPixels inside the opener's right edge and the top at the anchor's
    // vertical middle; e.g. opener right edge at x 800 and frame width 200 give x = 793 - 200 =
    // 593.
    move(right - frameGeometry().width(), anchorMiddle.y());
  }
  showDate();
  tick();
  addHelpKey(*this, context_.model.files(), context_.host, [] { return DateTimeHelpContext; });
}

zeit::~zeit() {
  t1_.stop();
  context_.link.exchange().setTimer(false);
}

void zeit::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) showDate();
  QWidget::changeEvent(event);
}

void zeit::focusInEvent(QFocusEvent* event) {
  showDate();
  QWidget::focusInEvent(event);
}

void zeit::showDate() { dateLabel_->setText(QString::fromStdString(germanDateLine(context_.host.wallClock()))); }

void zeit::tick() {
  const WallTime now = context_.host.wallClock();
  dateLabel_->setText(QString::fromStdString(germanDateLine(now)));
  timeLabel_->setText(QString::fromStdString(clockLine(now)));
}

void zeit::sendToDisplay() {
  // While another exchange is running, a click neither sends nor closes.
  if (!context_.link.idle()) return;
  {
    // The inner block releases the lock before close(), which with WA_DeleteOnClose ends this
    // window.
    ExchangeLock lock(this);
    sendDateTime(context_.link);
  }
  close();
}

void zeit::openPcClockSettings() {
  // Disabling blocks repeated clicks during the launch attempts; startDetached does not wait for
  // the settings program, so the window is enabled again right afterwards.
  setEnabled(false);
  bool started = false;
  for (const auto& [program, arguments] : clockSettingsPrograms) {
    // The loop stops at the first program that starts; if none starts, or the list is empty,
    // `started` stays false and the error message follows.
    if ((started = QProcess::startDetached(program, arguments))) break;
  }
  if (!started) context_.host.showMessage(ClockSettingsFailed, "", MessageIcon::Critical);
  setEnabled(true);
}

std::vector<zeit::ClockSettingsProgram> zeit::desktopClockSettingsPrograms() {
#ifdef Q_OS_WIN
  return {{"control.exe", {"timedate.cpl"}}};
#else
  // The clock settings of the common Linux desktops, in the order they are likely to be installed.
  return {
      {"gnome-control-center", {"datetime"}}, {"systemsettings", {"kcm_clock"}}, {"kcmshell6", {"kcm_clock"}},
      {"kcmshell5", {"clock"}},               {"xfce4-datetime-settings", {}},   {"mate-time-admin", {}},
      {"cinnamon-settings", {"calendar"}},    {"lxqt-admin-time", {}},
  };
#endif
}

}  // namespace lumivox
