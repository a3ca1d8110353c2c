#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/host.h"
#include "ui/file_places.h"

namespace lumivox {

// What `opendatei` and `save_as` share: the drive list `Drive1`, the directory tree `Dir1`, the file list
// `File1` filtered by a pattern, the action button `Command1` and "&Abbruch" `Command2`.
//
// The window has no parent, so that disabling its opener does not disable it too; it is application modal.
// The opener is disabled from construction until the window closes (by a button, the close box or Escape)
// or is destroyed.
class FileDialog : public QDialog {
  Q_OBJECT
 public:
  ~FileDialog() override;

  const std::filesystem::path& directory() const { return directory_; }
  // Moves the lists to `directory`; a directory that cannot be read gets a message and the lists stay.
  bool changeDirectory(const std::filesystem::path& directory);

  QComboBox* placeList() const { return Drive1_; }
  QTreeWidget* directoryTree() const { return Dir1_; }
  QListWidget* fileList() const { return File1_; }
  QPushButton* actionButton() const { return Command1_; }
  QPushButton* cancelButton() const { return Command2_; }

  void done(int result) override;

 protected:
  FileDialog(QWidget* opener, Host& host, const QString& pattern, const QString& caption,
             const std::filesystem::path& startDir, const QString& actionCaption, const QString& actionName);

  // "Command1", or a double-click on a file.
  virtual void act() = 0;

  std::optional<std::string> selectedFileName() const;
  // The column above the file list, for the save dialog's name field.
  QVBoxLayout* fileColumn() const { return fileColumn_; }

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showListing(const std::filesystem::path& directory, const std::vector<std::string>& subdirectories,
                   const std::vector<std::string>& files);
  QTreeWidgetItem* addDirectoryItem(QTreeWidgetItem* parent, const std::filesystem::path& directory,
                                    const QString& label, bool open);
  void choosePlace(int index);
  void selectPlaceOf(const std::filesystem::path& directory);
  void openDirectoryItem(QTreeWidgetItem* item);
  void releaseOpener();

  QPointer<QWidget> opener_;
  Host& host_;
  std::string pattern_;
  std::vector<FilePlace> places_;
  std::filesystem::path directory_;
  std::vector<std::filesystem::path> directoryItems_;
  std::vector<std::string> files_;
  QVBoxLayout* fileColumn_;
  QLabel* directoryLabel_;
  QListWidget* File1_;
  QTreeWidget* Dir1_;
  QComboBox* Drive1_;
  QPushButton* Command1_;
  QPushButton* Command2_;
};

}  // namespace lumivox
