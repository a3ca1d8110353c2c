/*
 * Locks the column-count window behind the service code word, then sends a chosen column count to
 * the display. The constructor builds every widget and then calls showUnlocked with the stored
 * service state, so the window opens either as a code field or as the column list. Keys typed in
 * the code field are caught by eventFilter: the characters go into codeBuffer_ and the field shows
 * stars. Return hands the buffer to codeEntered, which either unlocks the window in place or
 * reports the wrong word and closes it. The send button runs sendColumnCountToDisplay, which holds
 * an ExchangeLock while the block goes out.
 */
#include "ui/laenge.h"

#include <QKeyEvent>
#include <QVBoxLayout>

#include "app/port_choices.h"
#include "app/service_code.h"
#include "timers/column_count.h"
#include "ui/exchange_lock.h"
#include "ui/help_page.h"

namespace lumivox {

namespace {

// The list shows every count from 16 to 144, so entry i shows 16 + i: 129 entries.
constexpr int FirstColumnEntry = 16;
constexpr int LastColumnEntry = 144;
constexpr int PreselectedEntry = 79;  // "95"
// 3500 twips at 15 twips per pixel.
constexpr int UnlockedHeightPixels = 233;

}  // namespace

Laenge::Laenge(ProgramContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint), context_(context) {
  // Closing by either button or the wrong code word also deletes the window.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Einstellen der Spaltenanzahl (Anzeige)");
  auto* layout = new QVBoxLayout(this);
  Label1_ = new QLabel("Codewort eingeben :", this);
  Text1_ = new QLineEdit(this);
  Text1_->setObjectName("Text1");
  Text1_->setAccessibleName("Codewort");
  Label1_->setBuddy(Text1_);
  Text1_->installEventFilter(this);
  Label3_ = new QLabel("Achtung !\nEs werden alle Timer gelöscht !", this);
  Label3_->setObjectName("Label3");
  Label3_->setStyleSheet("color: rgb(255, 0, 0);");
  Label2_ = new QLabel("Spaltenanzahl", this);
  Combo1_ = new QComboBox(this);
  Combo1_->setObjectName("Combo1");
  Combo1_->setAccessibleName("Spaltenanzahl");
  Label2_->setBuddy(Combo1_);
  // Editable, so any typed text can reach columnCountOf, which may refuse it.
  Combo1_->setEditable(true);
  for (int c = FirstColumnEntry; c <= LastColumnEntry; ++c) Combo1_->addItem(QString::number(c));
  Combo1_->setCurrentIndex(PreselectedEntry);
  Command1_ = new QPushButton("&An Anzeige senden", this);
  Command1_->setObjectName("Command1");
  Command2_ = new QPushButton("&Zum Hauptmenü", this);
  Command2_->setObjectName("Command2");
  for (QWidget* w : std::initializer_list<QWidget*>{Label1_, Text1_, Label3_, Label2_, Combo1_, Command1_, Command2_}) {
    layout->addWidget(w);
  }
  layout->addStretch();
  connect(Command1_, &QPushButton::clicked, this, &Laenge::sendColumnCountToDisplay);
  connect(Command2_, &QPushButton::clicked, this, &QWidget::close);
  // The locked layout hides the warning and both buttons, so without the code word only the field
  // and its label are shown.
  showUnlocked(context_.model.settings().serviceUnlocked);
  addHelpKey(*this, context_.model.files(), context_.host, [] { return ColumnCountHelpContext; });
}

void Laenge::showUnlocked(bool unlocked) {
  Label1_->setVisible(!unlocked);
  Text1_->setVisible(!unlocked);
  for (QWidget* w : std::initializer_list<QWidget*>{Label3_, Label2_, Combo1_, Command1_, Command2_}) {
    w->setVisible(unlocked);
  }
  if (unlocked) {
    // Undoes the fixed height set in the locked state, so the unlocked window can grow.
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    resize(sizeHint().width(), std::max(sizeHint().height(), UnlockedHeightPixels));
  } else {
    // Only tall enough for the code field.
    setFixedHeight(sizeHint().height());
  }
}

bool Laenge::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses in the code field are handled here; everything else goes to the default
  // filter.
  if (watched != Text1_ || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    codeEntered();
    // Consumed, so the line edit never sees Return.
    return true;
  }
  const QString typed = key->text();
  // Keys without text (arrows, modifiers) reach the field unchanged.
  if (typed.isEmpty()) return false;
  // The real characters go only into codeBuffer_, one at a time; the field never holds them.
  for (const char32_t c : typed.toUcs4()) codeBuffer_ = withTypedCodeCharacter(std::move(codeBuffer_), c);
  // The field shows one star per typed key, never the word.
  Text1_->setText(Text1_->text() + QString(typed.size(), '*'));
  // Consumed, so the line edit does not insert the real characters after the stars.
  return true;
}

void Laenge::codeEntered() {
  if (isServiceCodeWord(codeBuffer_)) {
    // Reveals the warning, list and buttons in this same window, without reopening it.
    context_.model.unlockService();
    showUnlocked(true);
    return;
  }
  lumivox::show(context_.host, WrongCodeWord);
  // Because of WA_DeleteOnClose, this also deletes the window.
  close();
}

void Laenge::sendColumnCountToDisplay() {
  // While the link is busy, a press does nothing, not even a message.
  if (!context_.link.idle()) return;
  const std::optional<int> columns = columnCountOf(Combo1_->currentText().toStdString());
  if (!columns) {
    lumivox::show(context_.host, ColumnCountRefused);
    return;
  }
  // The lock lasts until the end of this method, so it covers the whole send.
  ExchangeLock lock(this);
  sendColumnCount(context_.link, static_cast<std::uint8_t>(*columns), context_.model.files().imageFile());
}

}  // namespace lumivox
