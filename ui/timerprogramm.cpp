/*
 * Shows the timer table in a full-screen, application-modal window: two blocks of rows, each with
 * a clickable label, six entry fields and an AL box, plus command buttons and a file menu. Edits
 * go into `table_` through the timer rules, and showRow writes each row's state back into its
 * controls. A field's entry rule runs when the field loses the focus. finishEditing forces this by
 * moving the focus to the one-pixel `te0`, and commands and closing call it first and stop while a
 * refusal message is pending. open loads the table from the image file and disables the opener;
 * closing re-enables the opener only once leaveTimerWindow succeeds.
 */
#include "ui/timerprogramm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "link/transfer_view.h"
#include "timers/field_rules.h"
#include "timers/timer_check.h"
#include "timers/timer_file.h"
#include "timers/timer_transfer.h"
#include "timers/timer_window_steps.h"
#include "timers/weekday_choices.h"
#include "ui/exchange_lock.h"
#include "ui/help_page.h"

namespace lumivox {

namespace {

const char* const WindowCaption = "LX - Timerprogrammierung";
const QColor WindowGrey(192, 192, 192);
const QColor timerActiveColor(255, 0, 0);
const QColor timerPassiveColor(255, 255, 192);
// Rows are split into two blocks: the first starts at row 1, the second at RowsPerBlock + 1.
constexpr int RowsPerBlock = timerCount / 2;
constexpr int LabelWidth = 64;
constexpr int WeekdayWidth = 64;
constexpr int NumberWidth = 44;
constexpr int BlockGap = 24;
// This is the size of the progress panel, which resizeEvent centres across the window and places a
// third of the way down.
constexpr int PanelWidth = 420;
constexpr int PanelHeight = 90;
// This is the frame line width of the focused row label; the other labels have width 1.
constexpr int FocusedLabelLine = 2;

struct FieldColumn {
  TimerField field;
  const char* name;     // the control array
  const char* heading;  // the column caption
  const char* spoken;   // the accessible name's start
};

// Column c must show the field whose enum value is c. buildRow stores each edit at its field's
// value, while the headings, buildBlock and chainTabOrder go by position, and buildRow takes
// fields[0] as the weekday field.
constexpr std::array<FieldColumn, 6> fieldColumns{{
    {TimerField::Weekday, "Te1", "WT ", "Wochentag"},
    {TimerField::Month, "Te2", "Monat", "Monat"},
    {TimerField::Day, "te3", "Tag ", "Tag"},
    {TimerField::Hour, "te4", "Stunde", "Stunde"},
    {TimerField::Minute, "Te5", "Minute", "Minute"},
    {TimerField::TextMemory, "Te6", "TS-Nr.", "Textspeicher"},
}};

// The length is taken from the view, so the text need not end in a null character.
QString qt(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// For example, indexed("Te2", 5) gives "Te2_5".
QString indexed(const char* name, int index) { return QString("%1_%2").arg(name).arg(index); }

void setBackground(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, color);
  widget->setPalette(palette);
  // Without this setting, the Window colour set above is not painted behind the widget.
  widget->setAutoFillBackground(true);
}

QLabel* sampleLabel(QWidget* parent, const char* name, const char* text, const QColor& color) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFrameShape(QFrame::Box);
  label->setAlignment(Qt::AlignCenter);
  label->setMinimumWidth(LabelWidth);
  setBackground(label, color);
  return label;
}

}  // namespace

// CustomizeWindowHint with only WindowTitleHint asks for a title bar without the default window
// buttons.
Timerprogramm::Timerprogramm(ProgramContext& context, QWidget* opener)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      context_(context),
      opener_(opener),
      fileDirectory_(context.model.files().appPath) {
  setObjectName("Timerprogramm");
  // The window deletes itself once a close is accepted; closeEvent ignores the close to keep the
  // window open.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(WindowCaption);
  // Parentless, so disabling the editor does not disable this window; modal, so the editor cannot be closed
  // under it.
  setWindowModality(Qt::ApplicationModal);
  setBackground(this, WindowGrey);
  // The lambda reads fileDirectory_ at each call, so the dialog opens where the last chosen file
  // was.
  chooseTimerFile = [this](TimerFileChoice choice) { return chooseTimerTableFile(this, choice, fileDirectory_); };
  buildMenu();

  auto* central = new QWidget(this);
  central->setObjectName("timerFlaeche");
  // `te0` is a one-pixel, frameless field placed outside the layout, and Tab never reaches it
  // because it takes click focus only. finishEditing moves the focus here so that the field being
  // edited loses it and its entry rule runs.
  te0_ = new QLineEdit(central);
  te0_->setObjectName("te0");
  te0_->setAccessibleName("Fokusfeld");
  te0_->setFrame(false);
  te0_->setFocusPolicy(Qt::ClickFocus);
  te0_->setGeometry(0, 0, 1, 1);

  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(12, 8, 12, 8);
  auto* blocks = new QHBoxLayout;
  blocks->addWidget(buildBlock(central, 1, "WTlinks"));
  blocks->addSpacing(BlockGap);
  blocks->addWidget(buildBlock(central, RowsPerBlock + 1, "WTrechts"));
  blocks->addSpacing(BlockGap);
  blocks->addWidget(buildLegend(central), 0, Qt::AlignTop);
  blocks->addStretch();
  layout->addLayout(blocks);

  Check1_ = new QCheckBox("&Timerblock aktivieren", central);
  Check1_->setObjectName("Check1");
  Check1_->setAccessibleName("Timerblock aktivieren");
  QPalette red = Check1_->palette();
  red.setColor(QPalette::WindowText, QColor(255, 0, 0));
  Check1_->setPalette(red);
  // clicked comes only from the user, so the setChecked in showTable does not write back into the
  // table.
  connect(Check1_, &QCheckBox::clicked, this, [this](bool on) { table_.blockOn = on; });
  layout->addSpacing(8);
  layout->addWidget(Check1_);
  layout->addWidget(buildButtons(central));
  layout->addStretch();

  // One weekday list serves every row; openWeekdayList moves it beside the weekday field of the
  // row being edited.
  Co1_ = new WeekdayList(central);
  connect(Co1_, &QComboBox::activated, this, &Timerprogramm::chooseWeekday);
  // The panel is not in the layout; resizeEvent places it.
  ssp_ = new ProgressPanel(central);
  ssp_->setObjectName("ssp");
  ssp_->bar()->setObjectName("pi1");
  setCentralWidget(central);
  // Tab order is set only after every control exists, since it chains all of them.
  chainTabOrder();
  addHelpKey(*this, context_.model.files(), context_.host, [] { return TimerHelpContext; });
}

QWidget* Timerprogramm::buildBlock(QWidget* parent, int firstRow, const char* headingPrefix) {
  auto* block = new QWidget(parent);
  // The block starting at row 1 is named Block1, and the other is Block2.
  block->setObjectName(QString("Block%1").arg(firstRow == 1 ? 1 : 2));
  // On a large screen the blocks keep their size and the room is left free at the right.
  block->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  auto* grid = new QGridLayout(block);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(4);
  for (std::size_t c = 0; c < fieldColumns.size(); ++c) {
    auto* heading = new QLabel(fieldColumns[c].heading, block);
    heading->setObjectName(indexed(headingPrefix, static_cast<int>(c)));
    grid->addWidget(heading, 0, static_cast<int>(c) + 1);
  }
  auto* alHeading = new QLabel("AL", block);
  alHeading->setObjectName(indexed(headingPrefix, static_cast<int>(fieldColumns.size())));
  grid->addWidget(alHeading, 0, static_cast<int>(fieldColumns.size()) + 1);
  block->findChild<QLabel*>(indexed(headingPrefix, 0))->setToolTip("Wochentag");
  for (int r = firstRow; r < firstRow + RowsPerBlock; ++r) {
    buildRow(block, r);
    const RowControls& controls = row(r);
    const int line = r - firstRow + 1;
    grid->addWidget(controls.label, line, 0);
    for (std::size_t c = 0; c < fieldColumns.size(); ++c) {
      grid->addWidget(controls.fields[c], line, static_cast<int>(c) + 1);
    }
    grid->addWidget(controls.al, line, static_cast<int>(fieldColumns.size()) + 1);
  }
  return block;
}

void Timerprogramm::buildRow(QWidget* parent, int r) {
  // Rows are numbered from 1, and at() throws for a row outside rows_.
  RowControls& controls = rows_.at(static_cast<std::size_t>(r - 1));
  const QString timer = qt(lumivox::rowLabel(r));
  controls.label = new QLabel(timer, parent);
  controls.label->setObjectName(indexed("La1", r));
  controls.label->setAccessibleName(timer);
  controls.label->setToolTip(" Timer aktiv und passiv ");
  controls.label->setFrameShape(QFrame::Box);
  controls.label->setFixedWidth(LabelWidth);
  // The property marks the label for eventFilter, which reads the row number back from it.
  controls.label->setProperty("timerRow", r);
  // Tab reaches the label, Space or Enter on it does what a click does; a click does not take the focus.
  controls.label->setFocusPolicy(Qt::TabFocus);
  controls.label->installEventFilter(this);
  for (const FieldColumn& column : fieldColumns) {
    auto* edit = new TimerFieldEdit(r, column.field, parent);
    edit->setObjectName(indexed(column.name, r));
    edit->setAccessibleName(QString("%1 %2").arg(column.spoken, timer));
    edit->setFixedWidth(column.field == TimerField::Weekday ? WeekdayWidth : NumberWidth);
    connect(edit, &TimerFieldEdit::left, this, [this, edit] { leaveField(*edit); });
    // textEdited comes only from typing or pasting, never from setText. So when showRow writes
    // back the text that editField produced, this handler does not run again.
    connect(edit, &QLineEdit::textEdited, this, [this, r, field = column.field](const QString& text) {
      editField(table_.row(r), field, text.toStdString());
      showRow(r);
    });
    controls.fields[static_cast<std::size_t>(column.field)] = edit;
  }
  connect(controls.fields[0], &TimerFieldEdit::weekdayListRequested, this, [this, r] { openWeekdayList(r); });
  controls.al = new QCheckBox(parent);
  controls.al->setObjectName(indexed("c2", r));
  controls.al->setAccessibleName("AL " + timer);
  connect(controls.al, &QCheckBox::clicked, this, [this, r](bool ticked) {
    // Only one row holds AL at a time, since showRow ticks only alRow. Every row is therefore
    // redrawn, because ticking one row can clear another row's tick.
    table_.setAl(r, ticked);
    for (int other = 1; other <= timerCount; ++other) showRow(other);
  });
}

QWidget* Timerprogramm::buildLegend(QWidget* parent) {
  auto* legend = new QWidget(parent);
  legend->setObjectName("Legende");
  auto* column = new QVBoxLayout(legend);
  column->setContentsMargins(0, 0, 0, 0);
  auto* caption = new QLabel("Textspeicher", legend);
  caption->setObjectName("LegendeTextspeicher");
  column->addWidget(caption);
  column->addWidget(sampleLabel(legend, "LegendePassiv", "Passiv", timerPassiveColor));
  column->addWidget(sampleLabel(legend, "LegendeAktiv", "Aktiv", timerActiveColor));
  return legend;
}

QWidget* Timerprogramm::buildButtons(QWidget* parent) {
  auto* buttons = new QWidget(parent);
  auto* row = new QHBoxLayout(buttons);
  row->setContentsMargins(0, 0, 0, 0);
  const auto button = [&](QPushButton*& target, const char* name, const char* text, const char* tip) {
    target = new QPushButton(text, buttons);
    target->setObjectName(name);
    // The & only marks the Alt key letter, so "Alle Timer &löschen" is read out as "Alle Timer
    // löschen".
    target->setAccessibleName(QString(text).remove('&'));
    target->setToolTip(tip);
    target->setAutoDefault(false);
    row->addWidget(target);
  };
  button(Command2_, "Command2", "Timer &zur Anzeige senden", "Sendet Timerdaten an die Lumivox-Anzeige");
  button(Command3_, "Command3", "Timer &aus Anzeige laden", "Liest die Timerdaten aus der Lumivox-Anzeige");
  button(Command1_, "Command1", "Alle Timer &löschen", "Setzt alle Felder zurück");
  button(Command4_, "Command4", "Zurück zum &Editmenü", "Sichert die Timer und kehrt zum Editor zurück");
  row->addStretch();
  connect(Command2_, &QPushButton::clicked, this, &Timerprogramm::sendTimers);
  connect(Command3_, &QPushButton::clicked, this, &Timerprogramm::fetchTimers);
  connect(Command1_, &QPushButton::clicked, this, &Timerprogramm::clearAllTimers);
  // Like the menu's "Zum Edit-Menü", this goes through closeEvent, which can refuse the close.
  connect(Command4_, &QPushButton::clicked, this, &QWidget::close);
  return buttons;
}

void Timerprogramm::buildMenu() {
  QMenu* menu = menuBar()->addMenu("Datei");
  menu->setObjectName("Datei");
  QAction* save = menu->addAction("Timertabelle speichern unter");
  save->setObjectName("TimertabelleSpeichern");
  QAction* open = menu->addAction("Timertabelle öffnen");
  open->setObjectName("TimertabelleOeffnen");
  menu->addSeparator();
  QAction* back = menu->addAction("Zum Edit-Menü");
  back->setObjectName("ZumEditMenue");
  connect(save, &QAction::triggered, this, &Timerprogramm::chooseFileToSave);
  connect(open, &QAction::triggered, this, &Timerprogramm::chooseFileToOpen);
  connect(back, &QAction::triggered, this, &QWidget::close);
}

void Timerprogramm::chainTabOrder() {
  QWidget* previous = nullptr;
  const auto chain = [&previous](QWidget* next) {
    if (previous) QWidget::setTabOrder(previous, next);
    previous = next;
  };
  // Tab runs through the rows in number order across both blocks: each row's label, its six
  // fields, then its AL box. After the rows come the check box and the buttons in the order they
  // stand on screen. `te0` is left out of the chain.
  for (const RowControls& controls : rows_) {
    chain(controls.label);
    for (TimerFieldEdit* edit : controls.fields) chain(edit);
    chain(controls.al);
  }
  for (QWidget* control : std::initializer_list<QWidget*>{Check1_, Command2_, Command3_, Command1_, Command4_}) {
    chain(control);
  }
}

void Timerprogramm::open() {
  // Without a port to read, the display buttons cannot work; editing, files and storing still do.
  context_.link.exchange().discardInput();
  const bool portReadable = context_.port.isOpen();
  Command2_->setEnabled(portReadable);
  Command3_->setEnabled(portReadable);
  // The table is read from the image file each time the window opens.
  table_ = loadTimerTable(context_.model.files().imageFile());
  showTable();
  if (opener_) opener_->setEnabled(false);
  if (opener_) setScreen(opener_->screen());
  // The window is placed before showing so it opens at full size, and again after showing, when
  // the frame margins are known.
  placeFullScreen();
  show();
  placeFullScreen();
  context_.host.setBusyPointer(false);
}

void Timerprogramm::placeFullScreen() {
  const QRect area = screen()->availableGeometry();
  // The frame is known once the window is shown; the window and its frame together take the screen.
  const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  // For example, an available area of 1920 by 1040 with frame margins 8, 31, 8, 8 leaves 1904 by
  // 1001 inside.
  const QSize inner(area.width() - frame.left() - frame.right(), area.height() - frame.top() - frame.bottom());
  // A screen too small for the rows gets the window at the size the rows need.
  const QSize size = inner.expandedTo(minimumSizeHint());
  // The size is fixed, so the window cannot be resized away from the screen.
  setFixedSize(size);
  move(area.topLeft());
}

void Timerprogramm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  const QWidget* area = centralWidget();
  // A 1000 by 900 area puts the 420 by 90 panel at 290, 270.
  ssp_->setGeometry((area->width() - PanelWidth) / 2, (area->height() - PanelHeight) / 3, PanelWidth,
                    PanelHeight);
}

void Timerprogramm::closeEvent(QCloseEvent* event) {
  // leaveTimerWindow is not called when finishEditing reports a pending refusal. Either failure
  // keeps the window open and the opener disabled.
  if (!finishEditing() || !leaveTimerWindow(context_.host, context_.model.files().imageFile(), table_,
                                            context_.model.settings().columnCount)) {
    event->ignore();
    return;
  }
  if (opener_) {
    opener_->setEnabled(true);
    opener_->activateWindow();
  }
  event->accept();
}

bool Timerprogramm::eventFilter(QObject* watched, QEvent* event) {
  const QVariant r = watched->property("timerRow");
  // Only row labels carry timerRow; every other object goes to the base filter.
  if (!r.isValid()) return QMainWindow::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) break;
      clickRowLabel(r.toInt());
      // The press is consumed, so nothing else acts on it.
      return true;
    case QEvent::KeyPress:
      if (const int key = static_cast<QKeyEvent*>(event)->key();
          key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        pressRowLabel(r.toInt());
        return true;
      }
      break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      // The focused label shows a thicker frame.
      static_cast<QLabel*>(watched)->setLineWidth(event->type() == QEvent::FocusIn ? FocusedLabelLine : 1);
      break;
    default:
      break;
  }
  return QMainWindow::eventFilter(watched, event);
}

void Timerprogramm::pressRowLabel(int r) {
  clickRowLabel(r);
  // The click hands the focus to `te0`; from the keyboard it stays on the label, unless the row's check sent it
  // to a field.
  if (QApplication::focusWidget() == te0_ || focusWidget() == te0_) rowLabel(r)->setFocus(Qt::OtherFocusReason);
}

void Timerprogramm::clickRowLabel(int r) {
  // A pending refusal, or a field whose rule refuses its text, stops the click before the row is
  // touched.
  if (!finishEditing()) return;
  const std::optional<TimerCheck> check = lumivox::clickRowLabel(table_, r);
  showRow(r);
  // When there is no check, or the check is valid, the redraw above is all that is needed.
  if (!check || check->valid) return;
  if (check->message) lumivox::show(context_.host, *check->message);
  switch (check->focus) {
    case CheckFocus::WeekdayList:
      openWeekdayList(r);
      break;
    case CheckFocus::Month:
      field(r, TimerField::Month)->setFocus();
      break;
    case CheckFocus::Day:
      field(r, TimerField::Day)->setFocus();
      break;
    case CheckFocus::None:
      break;
  }
}

void Timerprogramm::openWeekdayList(int r) {
  // The row is remembered for chooseWeekday, which writes into it.
  editRow_ = r;
  const TimerFieldEdit* weekday = field(r, TimerField::Weekday);
  // The list's top-left corner goes to the weekday field's top-right corner, in the coordinates of
  // the central widget, which is the list's parent.
  const QPoint topRight = weekday->mapTo(centralWidget(), QPoint(weekday->width(), 0));
  Co1_->adjustSize();
  Co1_->move(topRight);
  const int current = Co1_->findText(weekday->text());
  // If the list does not hold the field's text, it starts at its first entry.
  Co1_->setCurrentIndex(current < 0 ? 0 : current);
  Co1_->raise();
  Co1_->show();
  Co1_->setFocus();
  // Opened here rather than on its focus, which an inactive window would only give it later.
  Co1_->showPopup();
}

void Timerprogramm::chooseWeekday(int index) {
  editField(table_.row(editRow_), TimerField::Weekday, Co1_->itemText(index).toStdString());
  showRow(editRow_);
  // After a choice, the focus moves on to the row's month field.
  field(editRow_, TimerField::Month)->setFocus();
  Co1_->hidePopup();
  Co1_->hide();
}

void Timerprogramm::leaveField(TimerFieldEdit& edit) {
  const int r = edit.row();
  // The rule gives the completed text, where the focus goes next, and, when present, a message to
  // show.
  const FieldLeave leave = leaveTimerField(edit.field(), fieldText(table_.row(r), edit.field()));
  editField(table_.row(r), edit.field(), leave.text);
  showRow(r);
  // QPointer becomes null if the target is deleted before the queued call runs, and that call
  // checks for it.
  QPointer<TimerFieldEdit> target = &edit;
  if (leave.focus == FocusAfterLeaving::ToTextMemory) target = field(r, TimerField::TextMemory);
  if (leave.message) {
    // The flag is set at once, so the finishEditing call that caused this leave already returns
    // false, and its command is not carried out.
    refusalPending_ = true;
    // Shown once the focus change is over: a message box inside it would take part in it.
    QTimer::singleShot(0, this, [this, target, message = *leave.message] {
      lumivox::show(context_.host, message);
      refusalPending_ = false;
      if (target) target->setFocus();
    });
  } else if (leave.focus == FocusAfterLeaving::ToTextMemory) {
    // Unless a row label or a command took the focus to `te0` and moves it on itself.
    QTimer::singleShot(0, this, [this, target] {
      if (target && QApplication::focusWidget() != te0_) target->setFocus();
    });
  }
}

bool Timerprogramm::finishEditing() {
  auto* edited = qobject_cast<TimerFieldEdit*>(focusWidget());
  // Moving the focus to `te0` makes the edited field lose it, and its left signal then runs
  // leaveField.
  te0_->setFocus();
  // An inactive window changes its focus without focus events; the rule is applied here then.
  if (edited && !isActiveWindow()) leaveField(*edited);
  // This returns true unless a field's message is still waiting to be shown.
  return !refusalPending_;
}

void Timerprogramm::showTable() {
  Check1_->setChecked(table_.blockOn);
  for (int r = 1; r <= timerCount; ++r) showRow(r);
}

void Timerprogramm::showRow(int r) {
  const TimerEntry& entry = table_.row(r);
  const RowControls& controls = row(r);
  for (const FieldColumn& column : fieldColumns) {
    TimerFieldEdit* edit = controls.fields[static_cast<std::size_t>(column.field)];
    const QString text = qt(fieldText(entry, column.field));
    // The text is set only when it changed, since setText moves the cursor to the end and clears
    // any selection.
    if (edit->text() != text) edit->setText(text);
  }
  // An active row is shown red, and a passive one pale yellow.
  setBackground(controls.label, entry.active ? timerActiveColor : timerPassiveColor);
  controls.label->setAccessibleDescription(entry.active ? "aktiv" : "passiv");
  // Only the row that holds AL is ticked.
  controls.al->setChecked(table_.alRow == r);
}

void Timerprogramm::clearAllTimers() {
  if (!finishEditing()) return;
  // The table is shown again whatever the answer.
  askToClearAllTimers(context_.host, table_);
  showTable();
}

void Timerprogramm::sendTimers() {
  // Nothing starts while the link is busy or while a field refuses its text.
  if (!context_.link.idle() || !finishEditing()) return;
  TimerTransferResult result = TimerTransferResult::LinkFailed;
  {
    // The lock lasts only for the exchange, and any message is shown after it is released.
    ExchangeLock lock(this);
    result = sendTimerTable(context_.link, table_, context_.model.settings().columnCount,
                            context_.model.files().imageFile());
  }
  if (const auto message = messageAfterTimerTransfer(result)) lumivox::show(context_.host, *message);
}

void Timerprogramm::fetchTimers() {
  if (!context_.link.idle() || !finishEditing()) return;
  TimerTransferResult result = TimerTransferResult::LinkFailed;
  {
    ExchangeLock lock(this);
    ssp_->showProgressPanel(timerFetchCaption);
    // repaint draws the panel at once, before the fetch starts, instead of when events are next
    // processed.
    ssp_->repaint();
    result = context_.model.fetchTimers(context_.link, table_, readProgressOn(*ssp_));
    ssp_->hideProgressPanel();
  }
  // The table is shown after any outcome, because the fetch works on table_ directly.
  showTable();
  if (const auto message = messageAfterTimerTransfer(result)) lumivox::show(context_.host, *message);
}

void Timerprogramm::chooseFileToSave() {
  if (!finishEditing()) return;
  // Nothing happens when the dialog is cancelled.
  if (const auto file = chooseTimerFile(TimerFileChoice::Save)) saveTimerFile(*file);
}

void Timerprogramm::chooseFileToOpen() {
  if (!finishEditing()) return;
  if (const auto file = chooseTimerFile(TimerFileChoice::Open)) openTimerFile(*file);
}

void Timerprogramm::saveTimerFile(const std::filesystem::path& file) {
  fileDirectory_ = file.parent_path();
  if (const auto message = saveTimerTableFile(file, table_)) lumivox::show(context_.host, *message);
}

void Timerprogramm::openTimerFile(const std::filesystem::path& file) {
  fileDirectory_ = file.parent_path();
  if (const auto message = openTimerTableFile(file, table_)) lumivox::show(context_.host, *message);
  // The table is shown even after a message, so the window matches whatever table_ now holds.
  showTable();
}

}  // namespace lumivox
