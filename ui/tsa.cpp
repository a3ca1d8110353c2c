#include "ui/tsa.h"

#include <QKeyEvent>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "link/text_memory_command.h"
#include "textmem/text_memory.h"
#include "ui/exchange_lock.h"
#include "ui/help_page.h"

namespace lumivox {

namespace {

// 50 twips at 15 twips per pixel.
constexpr int RightOfAnchorPixels = 3;

}  // namespace

TSA::TSA(ProgramContext& context, QWidget* opener, const QWidget* anchor)
    : QDialog(opener, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::Tool),
      context_(context) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(" ");
  auto* layout = new QVBoxLayout(this);
  Label1_ = new QLabel(this);
  Label1_->setObjectName("Label1");
  Label1_->setStyleSheet("color: rgb(128, 0, 0); font-weight: bold;");
  Combo1_ = new QComboBox(this);
  Combo1_->setObjectName("Combo1");
  Combo1_->setAccessibleName("Textspeicher wählen");
  for (int n = 0; n < slotCount; ++n) Combo1_->addItem("Textspeicher " + QString::number(n));
  Combo1_->installEventFilter(this);
  Command1_ = new QPushButton("&Textspeicher aktivieren", this);
  Command1_->setObjectName("Command1");
  // Enter in the list activates the chosen memory, Escape closes the window.
  Command1_->setDefault(true);
  Command2_ = new QPushButton("&Abbruch", this);
  Command2_->setObjectName("Command2");
  layout->addWidget(Label1_);
  layout->addWidget(Combo1_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1_);
  buttons->addWidget(Command2_);
  layout->addLayout(buttons);
  connect(Command1_, &QPushButton::clicked, this, &TSA::activate);
  connect(Command2_, &QPushButton::clicked, this, &QWidget::close);

  // The opener takes no input while this window is open.
  setWindowModality(Qt::WindowModal);
  adjustSize();
  if (anchor) move(anchor->mapToGlobal(QPoint(anchor->width() + RightOfAnchorPixels, 0)));
  addHelpKey(*this, context_.model.files(), context_.host, [] { return SwitchTextMemoryHelpContext; });
}

bool TSA::eventFilter(QObject* watched, QEvent* event) {
  // The list is chosen from, never typed into: typed characters are swallowed, the keys that move through it,
  // open it, choose and leave work.
  if (watched == Combo1_ && event->type() == QEvent::KeyPress) {
    const QString typed = static_cast<QKeyEvent*>(event)->text();
    if (!typed.isEmpty() && typed.at(0).isPrint() && !typed.at(0).isSpace()) return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TSA::queryDisplay() {
  std::optional<int> active;
  {
    ExchangeLock lock(this);
    active = queryActiveTextMemory(context_.link);
  }
  if (!active) {
    close();
    return;
  }
  Label1_->setText(QString::fromStdString(activeTextMemoryLine(*active)));
  Combo1_->setCurrentIndex(*active);
  // The window was held during the query; the keyboard starts in the list.
  Combo1_->setFocus();
}

void TSA::activate() {
  if (!context_.link.idle()) return;
  Activation result{Activation::Outcome::NoAnswer};
  {
    ExchangeLock lock(this);
    result = activateTextMemory(context_.link, Combo1_->currentIndex());
  }
  if (result.outcome == Activation::Outcome::NoAnswer) return;
  if (result.outcome == Activation::Outcome::Activated) {
    Label1_->setText(QString::fromStdString(activeTextMemoryLine(result.active)));
  }
  close();
}

}  // namespace lumivox
