/*
 * Main window of the data editor. At the top are the slot chooser and the file names; below them
 * the rich-text editor with its free-space and length figures, then the code and simulation
 * panels, then the simulated display. session_ holds every text slot and the current one.
 * takeEditor copies the editor into it before any step that reads or replaces slots, and
 * showSession writes it back to the editor, slot list and figures afterwards. Display exchanges
 * run only while the link is idle, and under an ExchangeLock. open() must follow construction; a
 * close is refused while a run is stopping or when leaving the editor fails.
 */
#include "ui/texte.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QVBoxLayout>

#include "app/backup_open.h"
#include "app/editor_close.h"
#include "graphics/graphic_send.h"
#include "graphics/graphic_set_file.h"
#include "graphics/graphic_thumbnail.h"
#include "common/data_file_names.h"
#include "common/shared_texts.h"
#include "textmem/text_files.h"
#include "textmem/text_transfer.h"
#include "ui/exchange_lock.h"
#include "ui/gs.h"
#include "ui/help_page.h"
#include "ui/timerprogramm.h"
#include "ui/tsa.h"

namespace lumivox {

namespace {

const char* const WindowCaption = " Dateneditor für LUMIVOX               Version 2.5";
// Shown as the texts' file name until a file is opened or texts are fetched.
constexpr const char* UnnamedTexts = "unbenannt";

// Converts from UTF-8 using the view's explicit length, so the view need not be null-terminated.
QString qt(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
QString qt(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// Labels get an object name so they can be found; the boldness is chosen per label.
QLabel* infoLabel(QWidget* parent, const QString& name, const QString& text, bool bold) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  QFont font = label->font();
  font.setBold(bold);
  label->setFont(font);
  return label;
}

}  // namespace

// With no parent the window is top-level and is not owned by the opener. WA_DeleteOnClose deletes
// it once a close is accepted. The customize flag with only title and close hints leaves out
// minimize and maximize.
texte::texte(ProgramContext& context, QWidget* opener)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      context_(context),
      opener_(opener) {
  setObjectName("texte");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(WindowCaption);
  buildMenus();

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(8, 4, 8, 6);
  layout->addWidget(buildHeader());

  rt1_ = new RichTextEditor(central);
  rt1_->setObjectName("rt1");
  rt1_->setAccessibleName("Text");
  QFont editorFont = rt1_->font();
  editorFont.setPointSize(12);
  rt1_->setFont(editorFont);
  // Asked at every key, so the free figure comes from the editor's current length, never from a
  // stale count.
  rt1_->typingContext = [this] {
    return TypingContext{lumivox::freeFigure(session_, rt1_->length()), context_.model.settings().firmwareVersion};
  };
  rt1_->showMessage = [this](const Message& message) { showMessage(message); };
  // Keeps both figures current after every change, including the text set by showSession.
  connect(rt1_, &QTextEdit::textChanged, this, &texte::updateFigures);
  layout->addWidget(rt1_, 1);

  auto* figures = new QHBoxLayout;
  figures->addWidget(infoLabel(central, "Label5_0", "Freier Textspeicherplatz :", true));
  Label6_ = infoLabel(central, "Label6", QString(), true);
  // A figure's name is the figure itself, so that a screen reader reads it; what it counts is its description.
  Label6_->setAccessibleDescription("Freier Textspeicherplatz");
  figures->addWidget(Label6_);
  figures->addSpacing(40);
  figures->addWidget(infoLabel(central, "Label5_1", "aktuelle Textlänge :", true));
  Label7_ = infoLabel(central, "Label7", QString(), true);
  Label7_->setAccessibleDescription("aktuelle Textlänge");
  figures->addWidget(Label7_);
  figures->addStretch();
  layout->addLayout(figures);

  auto* panels = new QHBoxLayout;
  SSPanel1_ = new CodePanel(central);
  // The code panel hands its choices to insertCode and gives focus back to the editor when it is
  // done.
  SSPanel1_->insertCode = [this](const CodeChoice& choice) { insertCode(choice); };
  SSPanel1_->returnFocus = [this] { rt1_->setFocus(); };
  panels->addWidget(SSPanel1_, 3);
  SSPanel3_ = new SimulationPanel(central);
  panels->addWidget(SSPanel3_, 2);
  layout->addLayout(panels);
  buildSimulation(central);
  layout->addWidget(display_);
  setCentralWidget(central);
  // The help context is chosen when the key is pressed, by helpContextHere.
  addHelpKey(*this, context_.model.files(), context_.host, [this] { return helpContextHere(); });
}

void texte::buildMenus() {
  QMenuBar* bar = menuBar();
  menus_.mainMenu = bar->addAction("&Zum Hauptmenü");
  menus_.mainMenu->setObjectName("mainMenu");
  // Closing goes through closeEvent, which may refuse.
  connect(menus_.mainMenu, &QAction::triggered, this, &QWidget::close);

  menus_.characterSet = bar->addMenu("&Zeichensatz");
  menus_.characterSet->addAction("&aus Datei öffnen");
  menus_.characterSet->addAction("&von Anzeige laden");
  menus_.characterSet->addAction("&zur Anzeige senden");
  // Built but disabled; its entries are not connected.
  menus_.characterSet->setEnabled(false);

  menus_.graphicSet = bar->addMenu("Grafi&ksatz ");
  menus_.graphicFromFile = menus_.graphicSet->addAction("&aus Datei");
  menus_.graphicEdit = menus_.graphicSet->addAction("&Grafiksatz bearbeiten");
  menus_.graphicSet->addSeparator();
  menus_.graphicFetch = menus_.graphicSet->addAction("&von Anzeige laden");
  menus_.graphicSend = menus_.graphicSet->addAction("&zur Anzeige senden");
  connect(menus_.graphicFromFile, &QAction::triggered, this, &texte::chooseGraphicFileToOpen);
  connect(menus_.graphicEdit, &QAction::triggered, this, &texte::openGraphicEditor);
  connect(menus_.graphicFetch, &QAction::triggered, this, &texte::fetchGraphicSet);
  connect(menus_.graphicSend, &QAction::triggered, this, &texte::sendGraphicSet);

  menus_.textMemory = bar->addMenu("&Textspeicher");
  menus_.textFromFile = menus_.textMemory->addAction("&aus Datei");
  menus_.textSaveAs = menus_.textMemory->addAction("&Speichern unter");
  menus_.textMemory->addSeparator();
  menus_.textFetch = menus_.textMemory->addAction("&von Anzeige laden");
  menus_.textSend = menus_.textMemory->addAction("&zur Anzeige senden");
  menus_.textMemory->addSeparator();
  menus_.textSwitch = menus_.textMemory->addAction("&Textspeicher wechseln");
  connect(menus_.textFromFile, &QAction::triggered, this, &texte::chooseTextFileToOpen);
  connect(menus_.textSaveAs, &QAction::triggered, this, &texte::chooseTextFileToSave);
  connect(menus_.textFetch, &QAction::triggered, this, &texte::fetchTextMemory);
  connect(menus_.textSend, &QAction::triggered, this, &texte::sendTextMemory);
  connect(menus_.textSwitch, &QAction::triggered, this, &texte::openSwitchTextMemory);

  menus_.timers = bar->addAction("Ti&mer programmieren");
  connect(menus_.timers, &QAction::triggered, this, &texte::openTimerWindow);
  menus_.help = bar->addAction("Hil&fe");
  connect(menus_.help, &QAction::triggered, this,
          [this] { openHelpPage(context_.model.files(), context_.host, MainMenuHelpContext); });
}

QWidget* texte::buildHeader() {
  auto* header = new QWidget(this);
  auto* row = new QHBoxLayout(header);
  row->setContentsMargins(0, 0, 0, 0);
  auto* l1 = new QLabel("Textspeicher :", header);
  l1->setObjectName("l1");
  QFont big = l1->font();
  big.setPointSize(18);
  big.setBold(true);
  l1->setFont(big);
  row->addWidget(l1);
  Combo4_ = new QComboBox(header);
  Combo4_->setObjectName("Combo4");
  Combo4_->setAccessibleName("Textspeicher wählen");
  // The items run from 0 to slotCount−1, so an item's index equals its slot number. showSession
  // relies on this when it sets the index from currentSlot.
  for (int n = 0; n < slotCount; ++n) Combo4_->addItem(QString::number(n));
  Combo4_->setMaxVisibleItems(17);
  // activated fires only on a user's choice, so showSession setting the index does not call
  // chooseSlot again.
  connect(Combo4_, &QComboBox::activated, this, &texte::chooseSlot);
  l1->setBuddy(Combo4_);
  row->addWidget(Combo4_);
  Text1_ = new QLineEdit(header);
  Text1_->setObjectName("Text1");
  Text1_->setAccessibleName("Aktueller Textspeicher");
  // Read-only and unfocusable: it only shows the current slot number.
  Text1_->setReadOnly(true);
  Text1_->setFrame(false);
  Text1_->setFocusPolicy(Qt::NoFocus);
  Text1_->setFont(big);
  Text1_->setFixedWidth(50);
  row->addWidget(Text1_);
  row->addStretch();

  auto* files = new QGridLayout;
  files->setVerticalSpacing(0);
  const std::array<const char*, 3> captions = {"Zeichensatz :", "Grafiksatz : ", "Texte : "};
  for (int i = 0; i < 3; ++i) {
    files->addWidget(infoLabel(header, QString("Label2_%1").arg(i), captions[static_cast<std::size_t>(i)], true), i,
                     0);
    Label3_[static_cast<std::size_t>(i)] = infoLabel(header, QString("Label3_%1").arg(i), QString(), false);
    // The caption with its colon and spaces removed, so "Zeichensatz :" becomes "Zeichensatz".
    Label3_[static_cast<std::size_t>(i)]->setAccessibleDescription(
        QString(captions[static_cast<std::size_t>(i)]).remove(':').trimmed());
    files->addWidget(Label3_[static_cast<std::size_t>(i)], i, 1);
  }
  row->addLayout(files);
  return header;
}

void texte::open() {
  // Without a port to read, the display entries cannot work; everything else does.
  context_.link.exchange().discardInput();
  const bool portReadable = context_.port.isOpen();
  for (QAction* entry : {menus_.graphicFetch, menus_.graphicSend, menus_.textFetch, menus_.textSend,
                         menus_.textSwitch}) {
    entry->setEnabled(portReadable);
  }
  context_.model.forgetFetchedImage();
  // Takes over the opener's place and size and disables the opener, so input goes here until
  // closeEvent enables it again.
  if (opener_) {
    setGeometry(opener_->geometry());
    setFixedSize(opener_->size());
    opener_->setEnabled(false);
  }
  const DataFiles& files = context_.model.files();
  Label3_[2]->setText(UnnamedTexts);
  Label3_[1]->setText(QString::fromStdString(files.graphicName));
  Label3_[0]->setText(QString::fromStdString(files.fontName));
  show();
  openSimulation();

  // The session starts on the stored slot and the cursor is restored. showSession then puts both
  // into the editor.
  session_ = openEditorSession(files.appPath, context_.model.storedSlot());
  session_.cursor = context_.model.storedCursor();
  showSession();
  rt1_->setFocus();
  drawGraphicThumbnails();
}

void texte::closeEvent(QCloseEvent* event) {
  // A run is stopped first; the window closes when the run has ended.
  if (simulation_->running()) {
    closeAfterRun_ = true;
    stopSimulation();
    event->ignore();
    return;
  }
  // Taken first so that leaveEditor sees the latest text. If it returns false, the window stays
  // open with the editor unchanged.
  takeEditor();
  if (!leaveEditor(context_.host, context_.model, session_, [this](const Message& message) { showMessage(message); })) {
    event->ignore();
    return;
  }
  closeSimulation();
  // Any failed settings write is shown before the window goes away.
  reportSettingsWrite();
  if (opener_) opener_->setEnabled(true);
  event->accept();
}

// Records the pointer position at each Tab move, so helpContextHere can tell whether the mouse has
// moved since.
bool texte::focusNextPrevChild(bool next) {
  pointerWhenTabbed_ = QCursor::pos();
  return QMainWindow::focusNextPrevChild(next);
}

// The pointer rests over the simulation panel, the user tabs into the editor and presses help. The
// pointer still equals the recorded spot, so the focused editor decides and the editor context is
// used. If the mouse has moved and is inside the window, the widget under it decides instead.
int texte::helpContextHere() const {
  const QPoint pointer = QCursor::pos();
  const QPoint inWindow = mapFromGlobal(pointer);
  if (pointerWhenTabbed_ != pointer && rect().contains(inWindow)) return helpContextOf(childAt(inWindow));
  return helpContextOf(focusWidget());
}

// within matches the widget itself or anything inside it. The code panel is tested first, then the
// simulation panel and display; null or no match gives the editor context.
int texte::helpContextOf(const QWidget* widget) const {
  const auto within = [widget](const QWidget* part) { return widget == part || part->isAncestorOf(widget); };
  if (!widget) return EditorHelpContext;
  if (within(SSPanel1_)) return CodePanelHelpContext;
  if (within(SSPanel3_) || within(display_)) return SimulationHelpContext;
  return EditorHelpContext;
}

void texte::takeEditor() {
  session_.rt1 = rt1_->editorText();
  session_.cursor = rt1_->cursorPosition();
}

// Text comes before the cursor because setEditorText puts the cursor at 0.
void texte::showSession() {
  rt1_->setEditorText(session_.rt1);
  rt1_->setCursorPosition(session_.cursor);
  Combo4_->setCurrentIndex(session_.currentSlot);
  Text1_->setText(QString::number(session_.currentSlot));
  updateFigures();
}

void texte::updateFigures() {
  const std::size_t length = rt1_->length();
  Label7_->setText(QString::number(length));
  Label6_->setText(QString::number(lumivox::freeFigure(session_, length)));
}

// The editor is taken first so the slot being left keeps its edits. If switchSlot returns false,
// nothing further happens. On success the slot is stored and any settings-write failure is shown.
void texte::chooseSlot(int slot) {
  takeEditor();
  if (!switchSlot(session_, slot)) return;
  context_.model.storeSlot(slot);
  reportSettingsWrite();
  showSession();
  rt1_->setFocus();
}

// The free figure is computed from the editor's live length. A refusal is shown and the editor
// gets focus back; an empty group inserts nothing.
void texte::insertCode(const CodeChoice& choice) {
  const std::int64_t freeBytes = lumivox::freeFigure(session_, rt1_->length());
  const CodeGroup group = codeGroup(choice, {session_.currentSlot, context_.host.wallClock(), freeBytes});
  if (group.refusal) {
    showMessage(*group.refusal);
    rt1_->setFocus();
    return;
  }
  if (!group.characters.empty()) rt1_->insertGroup(group.characters);
  rt1_->setFocus();
}

void texte::reportSettingsWrite() {
  if (const auto failure = context_.model.takeSettingsWriteFailure()) showMessage(*failure);
}

void texte::showMessage(const Message& message) {
  // Messages with a help button open the code panel's help page from that button.
  if (message.helpButton) {
    context_.host.showMessageWithHelp(message.text, message.title, message.icon,
                                      [this] { openHelpPage(context_.model.files(), context_.host, CodePanelHelpContext); });
  } else {
    lumivox::show(context_.host, message);
  }
}

// Returns silently when the link is busy. The lock's scope ends before the editor is compared and
// redrawn.
void texte::sendTextMemory() {
  if (!context_.link.idle()) return;
  takeEditor();
  {
    ExchangeLock lock(this);
    sendTexts(context_.link, session_, context_.model.files().appPath, *SSPanel1_->progress());
  }
  // The conversion may have demoted characters that cannot be codes; the editor shows what the slot holds.
  if (session_.rt1 != rt1_->editorText()) showSession();
}

void texte::fetchTextMemory() {
  if (!context_.link.idle()) return;
  takeEditor();
  TransferOutcome outcome;
  {
    ExchangeLock lock(this);
    outcome = context_.model.fetchTexts(context_.link, session_, *SSPanel1_->progress());
  }
  // Any other outcome returns without touching the label or the editor.
  if (outcome != TransferOutcome::Done) return;
  Label3_[2]->setText(qt(shared_texts::fetchedFromDisplay));
  showSession();
}

void texte::sendGraphicSet() {
  if (!context_.link.idle()) return;
  // The lock is held for the whole send.
  ExchangeLock lock(this);
  sendGraphics(context_.link, context_.model.files().graphicFile(), context_.model.files().imageFile());
}

void texte::fetchGraphicSet() {
  if (!context_.link.idle()) return;
  bool fetched = false;
  {
    ExchangeLock lock(this);
    fetched = context_.model.fetchGraphicSet(context_.link, *SSPanel1_->progress());
  }
  // The label and thumbnails change only when the fetch succeeded.
  if (!fetched) return;
  Label3_[1]->setText(qt(shared_texts::fetchedFromDisplay));
  drawGraphicThumbnails();
}

// A missing or unreadable set file gives an empty set, so old thumbnails are cleared rather than
// left. The busy pointer covers the read.
void texte::drawGraphicThumbnails() {
  context_.host.setBusyPointer(true);
  const std::optional<GraphicSet> set = readGraphicSetFile(context_.model.files().graphicFile());
  SSPanel1_->picker()->setThumbnails(thumbnailsOf(set.value_or(GraphicSet{})));
  context_.host.setBusyPointer(false);
}

void texte::openTextFile(const std::filesystem::path& file) {
  const TextFileResult read = readTextsToOpen(file);
  // Without slots, the message (if any) is shown and the model, label and session stay as they
  // were.
  if (!read.slots) {
    if (read.message) showMessage(*read.message);
    return;
  }
  context_.model.useTextFile(file);
  Label3_[2]->setText(qt(file));
  replaceAllSlots(session_, *read.slots);
  showSession();
}

// The editor is taken and passed through ret_rt1 before the slots are written. The file is the
// given path with the text-memory extension added. Returns false, after showing the message, when
// writing fails.
bool texte::saveTextFile(const std::filesystem::path& pathWithoutExtension) {
  takeEditor();
  ret_rt1(session_);
  const std::filesystem::path file = file_names::withExtension(pathWithoutExtension, file_names::textMemoryExtension);
  if (const auto message = writeTextMemoryFile(file, session_.memory.slots())) {
    showMessage(*message);
    return false;
  }
  return true;
}

void texte::openGraphicFile(const std::filesystem::path& file) {
  const auto setFile = graphicSetFileToOpen(context_.host, context_.model.files(), file);
  // No set file: nothing changes.
  if (!setFile) return;
  context_.model.useGraphicFile(*setFile);
  Label3_[1]->setText(qt(file));
  drawGraphicThumbnails();
}

// Only while the link is idle; otherwise returns nullptr. The window is shown before it queries
// the display.
TSA* texte::openSwitchTextMemory() {
  if (!context_.link.idle()) return nullptr;
  auto* window = new TSA(context_, this, nullptr);
  window->show();
  window->queryDisplay();
  return window;
}

// The set name and thumbnails follow the editor's active-set changes; the thumbnails are redrawn
// again when it is left.
Gs* texte::openGraphicEditor() {
  auto* window = new Gs(context_, this);
  connect(window, &Gs::activeSetChanged, this, [this] {
    Label3_[1]->setText(QString::fromStdString(context_.model.files().graphicName));
    drawGraphicThumbnails();
  });
  connect(window, &Gs::left, this, &texte::drawGraphicThumbnails);
  window->open();
  return window;
}

// Only while the link is idle; otherwise returns nullptr before the busy pointer is set.
Timerprogramm* texte::openTimerWindow() {
  if (!context_.link.idle()) return nullptr;
  context_.host.setBusyPointer(true);
  auto* window = new Timerprogramm(context_, this);
  window->open();
  return window;
}

}  // namespace lumivox
