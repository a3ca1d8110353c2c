/*
 * Builds and runs the pixel editor window: a grid of GraphicTile thumbnails over a working copy of
 * the active graphic set, and a column with the PixelGrid and three command buttons. open must
 * follow construction; it disables the opener, copies the active set into workingCopy_ and the
 * tiles, and loads character 0. Choosing a tile reloads the grid from the file, takeOver writes
 * the grid into workingCopy_ and its tile and sets graphicsModified_, and a successful save clears
 * it. closeEvent asks about unsaved changes, then re-enables the opener and emits left.
 */
#include "ui/gs.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/data_file_names.h"
#include "graphics/graphic_set_file.h"
#include "graphics/graphic_set_save.h"
#include "graphics/pixel_editor_texts.h"
#include "ui/help_page.h"
#include "ui/save_as.h"

namespace lumivox {

namespace {

const QColor WindowGrey(192, 192, 192);
constexpr int ThumbnailColumns = 4;
// The thumbnails touch: each brings the blue line right of and below its pixels.
constexpr int TileGap = 0;
const QString EditedPrefix = "In Berabeitung Nr.:";

// The object name is SSPanel1_ followed by the index, 0 for the thumbnail heading and 1 for the
// editing heading.
QLabel* panelLabel(QWidget* parent, int index, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString("SSPanel1_%1").arg(index));
  label->setFrameStyle(QFrame::Panel | QFrame::Raised);
  label->setLineWidth(2);
  label->setAlignment(Qt::AlignCenter);
  label->setMinimumHeight(28);
  return label;
}

QPushButton* commandButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  // The mnemonic '&' is removed from the accessible name; the caption keeps it for the Alt
  // shortcut.
  button->setAccessibleName(QString(caption).remove('&'));
  button->setMinimumHeight(32);
  return button;
}

}  // namespace

Gs::Gs(ProgramContext& context, QWidget* opener)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      context_(context),
      opener_(opener) {
  setObjectName("Gs");
  // The widget is deleted after closing, so pointers to it are stale once left has been emitted.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(" Grafik bearbeiten");
  // Parentless, so disabling the editor does not disable this window; modal, so the editor cannot be closed
  // under it.
  setWindowModality(Qt::ApplicationModal);
  QPalette grey = palette();
  grey.setColor(QPalette::Window, WindowGrey);
  setPalette(grey);
  setAutoFillBackground(true);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(16, 12, 16, 12);
  layout->setSpacing(32);
  // Thumbnails go on the left and editing on the right; the trailing stretch keeps both packed to
  // the left in the fixed-size window.
  layout->addWidget(buildThumbnails(this), 0, Qt::AlignTop);
  layout->addWidget(buildEditing(this), 0, Qt::AlignTop);
  layout->addStretch();
  // Must run after buildEditing, because the undo and redo actions connect to PX2_, which is null
  // until then.
  addUndoKeys();
  addHelpKey(*this, context_.model.files(), context_.host, [] { return GraphicEditorHelpContext; });
}

QWidget* Gs::buildThumbnails(QWidget* parent) {
  auto* column = new QWidget(parent);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  SSPanel1_[0] = panelLabel(column, 0, "alle Grafikzeichen");
  layout->addWidget(SSPanel1_[0]);
  auto* tiles = new QGridLayout;
  tiles->setSpacing(TileGap);
  // Four tiles per row: character 9, for example, lands at row 2, column 1.
  for (int n = 0; n < static_cast<int>(GraphicSet::characterCount); ++n) {
    auto* tile = new GraphicTile(n, column);
    // A chosen tile reloads the grid from the active file, not from workingCopy_.
    connect(tile, &GraphicTile::chosen, this, &Gs::loadCharacter);
    tiles->addWidget(tile, n / ThumbnailColumns, n % ThumbnailColumns);
    PX_[static_cast<std::size_t>(n)] = tile;
  }
  layout->addLayout(tiles);
  return column;
}

QWidget* Gs::buildEditing(QWidget* parent) {
  auto* column = new QWidget(parent);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(12);
  // Read as it stands, with the number of the character in the grid.
  SSPanel1_[1] = panelLabel(column, 1, EditedPrefix + " 0");
  layout->addWidget(SSPanel1_[1]);
  PX2_ = new PixelGrid(column);
  layout->addWidget(PX2_);
  Command1_ = commandButton(column, "Command1", "&Grafik übernehmen");
  Command3_ = commandButton(column, "Command3", "&Grafiksatz speichern");
  Command2_ = commandButton(column, "Command2", "&Zum Edit-Menü");
  connect(Command1_, &QPushButton::clicked, this, &Gs::takeOver);
  connect(Command3_, &QPushButton::clicked, this, &Gs::chooseFileToSave);
  connect(Command2_, &QPushButton::clicked, this, &QWidget::close);
  for (QPushButton* button : {Command1_, Command3_, Command2_}) layout->addWidget(button);
  return column;
}

void Gs::addUndoKeys() {
  auto* undo = new QAction("Rückgängig", this);
  undo->setObjectName("undo");
  undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  // Actions added to the window fire with the default window shortcut context, wherever the focus
  // is in this window.
  connect(undo, &QAction::triggered, PX2_, &PixelGrid::undo);
  auto* redo = new QAction("Wiederherstellen", this);
  redo->setObjectName("redo");
  redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  connect(redo, &QAction::triggered, PX2_, &PixelGrid::redo);
  addActions({undo, redo});
}

void Gs::open() {
  graphicsModified_ = false;
  // opener_ is a QPointer, so a destroyed opener reads as null and is skipped.
  if (opener_) {
    opener_->setEnabled(false);
    setScreen(opener_->screen());
    setGeometry(opener_->geometry());
    // The fixed size copies the opener's size, so the editor covers it exactly.
    setFixedSize(opener_->size());
  }
  show();
  showCaption();
  // activeSet falls back to an empty GraphicSet when the file cannot be read.
  workingCopy_ = activeSet();
  for (std::size_t g = 0; g < GraphicSet::characterCount; ++g) PX_[g]->setCharacter(workingCopy_.character(g));
  loadCharacter(0);
  PX2_->setFocus();
}

void Gs::showCaption() {
  setWindowTitle("in Bearbeitung : " + QString::fromStdString(context_.model.files().graphicDir.string()));
}

GraphicSet Gs::activeSet() const {
  return readGraphicSetFile(context_.model.files().graphicFile()).value_or(GraphicSet{});
}

void Gs::loadCharacter(int n) {
  // Always as stored: what was taken over but not saved stays in the thumbnail only.
  PX2_->setCharacter(activeSet().character(static_cast<std::size_t>(n)));
  characterInGrid_ = n;
  SSPanel1_[1]->setText(EditedPrefix + QString(" %1").arg(n));
}

void Gs::takeOver() {
  // characterInGrid_ always holds the number last passed to loadCharacter.
  const auto g = static_cast<std::size_t>(characterInGrid_);
  workingCopy_.setCharacter(g, PX2_->character());
  PX_[g]->setCharacter(PX2_->character());
  graphicsModified_ = true;
}

void Gs::chooseFileToSave() {
  const QString pattern = QString::fromStdString(file_names::filePattern(file_names::graphicSetExtension));
  // The dialog calls saveAs with the chosen path without extension and uses its result to decide
  // whether to stay open.
  save_as dialog(this, context_.host, pattern, context_.model.files().graphicDir,
                 [this](const std::filesystem::path& path) { return saveAs(path); });
  addHelpKey(dialog, context_.model.files(), context_.host, [] { return FileDialogHelpContext; });
  dialog.exec();
}

bool Gs::saveAs(const std::filesystem::path& pathWithoutExtension) {
  const GraphicSaveOutcome outcome =
      saveGraphicSetAs(context_.host, pathWithoutExtension, workingCopy_, context_.model.files().graphicFile());
  // Both failures leave graphicsModified_ set, so closing still asks.
  if (outcome == GraphicSaveOutcome::Refused || outcome == GraphicSaveOutcome::NotWritten) return false;
  // Only a save over the active file switches the model, the caption and listeners; a save under
  // another name just clears the flag.
  if (outcome == GraphicSaveOutcome::SavedAsActive) {
    context_.model.useSavedGraphicSet(pathWithoutExtension);
    showCaption();
    Q_EMIT activeSetChanged();
  }
  graphicsModified_ = false;
  return true;
}

void Gs::closeEvent(QCloseEvent* event) {
  if (graphicsModified_) {
    // Yes cancels the close and opens the save dialog; the operator must leave again afterwards.
    // No drops the changes and closes.
    if (ask(context_.host, pixel_editor_texts::unsavedChangesQuestion)) {
      event->ignore();
      chooseFileToSave();
      return;
    }
    graphicsModified_ = false;
  }
  // Emitted before the opener is enabled again, while this window still exists.
  Q_EMIT left();
  if (opener_) {
    opener_->setEnabled(true);
    opener_->activateWindow();
  }
  event->accept();
}

}  // namespace lumivox
