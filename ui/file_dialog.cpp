/*
 * A base for modal file dialogs with a list of places, a directory tree and a file list filtered
 * by a pattern. Every move goes through changeDirectory(): it normalises the path, lists it with
 * listDirectory() and, on success, calls showListing(), which rebuilds the tree and the file list
 * and selects the place containing the directory. Tree items store an index into directoryItems_,
 * and the rows of File1_ match files_ position by position, so selections map back to paths and
 * names. The opener is disabled in the constructor and re-enabled by releaseOpener() from done()
 * or the destructor. Subclasses supply act().
 */
#include "ui/file_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStyle>
#include <QWindow>
#include <algorithm>
#include <iterator>

#include "textmem/directory_listing.h"

namespace lumivox {

namespace {

// A trailing separator leaves an empty file name: "/home/u/" becomes "/home/u", while "/" is kept
// as the root. An error from absolute() is not reported.
std::filesystem::path normalised(const std::filesystem::path& directory) {
  std::error_code error;
  std::filesystem::path path = std::filesystem::absolute(directory, error).lexically_normal();
  if (!path.has_filename() && path != path.root_path()) path = path.parent_path();
  return path;
}

// Compares whole path elements, so /home contains /home/u but not /homes. A directory shorter than
// the root never counts as inside it.
bool isWithin(const std::filesystem::path& root, const std::filesystem::path& directory) {
  const auto [rootEnd, directoryEnd] = std::mismatch(root.begin(), root.end(), directory.begin(), directory.end());
  return rootEnd == root.end();
}

QString shown(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

QLabel* buddyLabel(const QString& caption, QWidget* buddy, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  label->setBuddy(buddy);
  return label;
}

}  // namespace

FileDialog::FileDialog(QWidget* opener, Host& host, const QString& pattern, const QString& caption,
                       const std::filesystem::path& startDir, const QString& actionCaption, const QString& actionName)
    : QDialog(nullptr), opener_(opener), host_(host), pattern_(pattern.toStdString()), places_(filePlaces()) {
  setWindowTitle(caption);
  setModal(true);
  File1_ = new QListWidget(this);
  File1_->setObjectName("File1");
  File1_->setAccessibleName("Dateien");
  Dir1_ = new QTreeWidget(this);
  Dir1_->setObjectName("Dir1");
  Dir1_->setAccessibleName("Verzeichnisse");
  Dir1_->setHeaderHidden(true);
  Dir1_->setRootIsDecorated(false);
  Dir1_->setItemsExpandable(false);
  Dir1_->setIndentation(12);
  Dir1_->installEventFilter(this);
  Drive1_ = new QComboBox(this);
  Drive1_->setObjectName("Drive1");
  Drive1_->setAccessibleName("Laufwerke");
  // Combo box rows follow the order of places_, so a row index is also an index into places_ for
  // choosePlace().
  for (const FilePlace& place : places_) Drive1_->addItem(place.label);
  directoryLabel_ = new QLabel(this);
  directoryLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Command1_ = new QPushButton(actionCaption, this);
  Command1_->setObjectName("Command1");
  Command1_->setAccessibleName(actionName);
  // As the default button, Command1 receives Enter everywhere except in Dir1, where the event
  // filter catches it.
  Command1_->setDefault(true);
  Command2_ = new QPushButton("&Abbruch", this);
  Command2_->setObjectName("Command2");
  Command2_->setAccessibleName("Abbruch");

  fileColumn_ = new QVBoxLayout;
  fileColumn_->addWidget(buddyLabel("&Dateien:", File1_, this));
  fileColumn_->addWidget(File1_);
  auto* directoryColumn = new QVBoxLayout;
  directoryColumn->addWidget(buddyLabel("&Verzeichnisse:", Dir1_, this));
  directoryColumn->addWidget(directoryLabel_);
  directoryColumn->addWidget(Dir1_);
  directoryColumn->addWidget(buddyLabel("&Laufwerke:", Drive1_, this));
  directoryColumn->addWidget(Drive1_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Command1_);
  buttons->addWidget(Command2_);
  auto* layout = new QGridLayout(this);
  layout->addLayout(fileColumn_, 0, 0);
  layout->addLayout(directoryColumn, 0, 1);
  layout->addLayout(buttons, 1, 0, 1, 2);
  resize(560, 380);

  connect(File1_, &QListWidget::itemDoubleClicked, this, [this] { act(); });
  connect(Dir1_, &QTreeWidget::itemDoubleClicked, this, &FileDialog::openDirectoryItem);
  // activated fires only on the operator's choice, not on setCurrentIndex() in selectPlaceOf(), so
  // selecting a place here does not start another move.
  connect(Drive1_, &QComboBox::activated, this, &FileDialog::choosePlace);
  connect(Command1_, &QPushButton::clicked, this, [this] { act(); });
  connect(Command2_, &QPushButton::clicked, this, &QDialog::reject);

  // Before the opener is disabled: a message box over a disabled window would be disabled with it.
  if (!changeDirectory(startDir)) showListing(normalised(startDir), {}, {});
  if (opener_) {
    opener_->setEnabled(false);
    // Without a parent the window still belongs to its opener: placed over it and kept above it.
    if (QWindow* openerWindow = opener_->window()->windowHandle()) {
      // create() makes sure the window handle exists before the transient parent is set on it.
      create();
      windowHandle()->setTransientParent(openerWindow);
    }
  }
}

// Covers a dialog destroyed without going through done().
FileDialog::~FileDialog() { releaseOpener(); }

void FileDialog::done(int result) {
  QDialog::done(result);
  // releaseOpener() clears opener_, so running it again from the destructor does nothing. A
  // deleted opener turns the QPointer null and is skipped.
  releaseOpener();
}

void FileDialog::releaseOpener() {
  if (opener_) opener_->setEnabled(true);
  opener_ = nullptr;
}

bool FileDialog::changeDirectory(const std::filesystem::path& directory) {
  const std::filesystem::path target = normalised(directory);
  const std::optional<DirectoryListing> listing = listDirectory(target, pattern_);
  if (!listing) {
    host_.showMessage("Das Verzeichnis " + target.string() + " kann nicht gelesen werden !", " F e h l e r !",
                      MessageIcon::Critical);
    // The place list may show a place the operator just picked; it is set back to the place of the
    // directory still shown.
    selectPlaceOf(directory_);
    return false;
  }
  showListing(target, listing->subdirectories, listing->files);
  return true;
}

std::optional<std::string> FileDialog::selectedFileName() const {
  const QList<QListWidgetItem*> selected = File1_->selectedItems();
  if (selected.isEmpty()) return std::nullopt;
  // The row index maps into files_, which showListing() keeps in the same order as the list's
  // rows.
  return files_.at(static_cast<std::size_t>(File1_->row(selected.front())));
}

bool FileDialog::eventFilter(QObject* watched, QEvent* event) {
  // Enter opens the directory instead of reaching the default button.
  if (watched == Dir1_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // A null current item is ignored by openDirectoryItem().
      openDirectoryItem(Dir1_->currentItem());
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void FileDialog::showListing(const std::filesystem::path& directory, const std::vector<std::string>& subdirectories,
                             const std::vector<std::string>& files) {
  // directory_ and its label are set first, so they match what the tree and the list then show.
  directory_ = directory;
  directoryLabel_->setText(shown(directory));
  Dir1_->clear();
  directoryItems_.clear();
  // The path from the root down to the directory, then its subdirectories below it.
  QTreeWidgetItem* current = nullptr;
  std::filesystem::path walked;
  // Iterating a path gives the root first and then each name. For example, /home/u becomes nested
  // items "/", "home" and "u" with the paths "/", "/home" and "/home/u".
  for (const std::filesystem::path& part : directory) {
    walked /= part;
    current = addDirectoryItem(current, walked, shown(part), true);
  }
  for (const std::string& name : subdirectories) addDirectoryItem(current, directory / name, shown(name), false);
  Dir1_->setCurrentItem(current);
  // Items cannot be expanded by the operator, so the tree is fully expanded here to keep the whole
  // chain visible.
  Dir1_->expandAll();
  Dir1_->scrollToItem(current);

  File1_->clear();
  files_ = files;
  for (const std::string& name : files_) File1_->addItem(shown(name));
  selectPlaceOf(directory);
}

QTreeWidgetItem* FileDialog::addDirectoryItem(QTreeWidgetItem* parent, const std::filesystem::path& directory,
                                              const QString& label, bool open) {
  auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(Dir1_);
  item->setText(0, label);
  item->setIcon(0, style()->standardIcon(open ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon));
  // The item keeps an index rather than the path; directoryItems_ is cleared together with the
  // tree, so the indices stay valid.
  item->setData(0, Qt::UserRole, static_cast<int>(directoryItems_.size()));
  directoryItems_.push_back(directory);
  return item;
}

void FileDialog::openDirectoryItem(QTreeWidgetItem* item) {
  if (item) changeDirectory(directoryItems_.at(static_cast<std::size_t>(item->data(0, Qt::UserRole).toInt())));
}

// Choosing a place that cannot be read gives the message and sets the list back to the current
// place.
void FileDialog::choosePlace(int index) { changeDirectory(places_.at(static_cast<std::size_t>(index)).root); }

// The deepest containing root wins; depth counts path elements. For /home/u/docs, the root "/" has
// depth 1 and the home place /home/u has depth 3, so home is chosen. When no place contains the
// directory, index -1 clears the selection.
void FileDialog::selectPlaceOf(const std::filesystem::path& directory) {
  int best = -1;
  std::size_t bestDepth = 0;
  for (std::size_t i = 0; i < places_.size(); ++i) {
    const std::size_t depth = static_cast<std::size_t>(std::distance(places_[i].root.begin(), places_[i].root.end()));
    if (isWithin(places_[i].root, directory) && (best < 0 || depth > bestDepth)) {
      best = static_cast<int>(i);
      bestDepth = depth;
    }
  }
  Drive1_->setCurrentIndex(best);
}

}  // namespace lumivox
