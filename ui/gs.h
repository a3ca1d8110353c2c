#pragma once

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <filesystem>

#include "graphics/graphic_set.h"
#include "ui/graphic_tile.h"
#include "ui/pixel_grid.h"
#include "ui/program_context.h"

namespace lumivox {

// The pixel editor: the 32 thumbnails hold a working copy of the active graphic set, the grid one character
// loaded from the active file; "&Grafik übernehmen" puts the grid into its thumbnail and "&Grafiksatz
// speichern" saves the thumbnails as a graphic set file. The editor window that opens it is disabled while
// it is open; the only way out is "&Zum Edit-Menü". It deletes itself when closed.
class Gs : public QWidget {
  Q_OBJECT
 public:
  Gs(ProgramContext& context, QWidget* opener);

  // The opening: the opener's place and size, the thumbnails from the active file, character 0 in the grid.
  void open();

  // What the controls do.
  void loadCharacter(int n);
  void takeOver();
  void chooseFileToSave();
  // Saves the working copy as `pathWithoutExtension`.dgr; false keeps the save dialog open.
  bool saveAs(const std::filesystem::path& pathWithoutExtension);

  bool graphicsModified() const { return graphicsModified_; }
  int characterInGrid() const { return characterInGrid_; }
  const GraphicSet& workingCopy() const { return workingCopy_; }
  GraphicTile* tile(int n) const { return PX_[static_cast<std::size_t>(n)]; }
  PixelGrid* grid() const { return PX2_; }
  QLabel* heading(int index) const { return SSPanel1_[static_cast<std::size_t>(index)]; }
  QPushButton* takeOverButton() const { return Command1_; }
  QPushButton* leaveButton() const { return Command2_; }
  QPushButton* saveButton() const { return Command3_; }

 Q_SIGNALS:
  // A saved file became the active graphic set file.
  void activeSetChanged();
  // The window closes: the editor's thumbnails are to be drawn again from the active file.
  void left();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* buildThumbnails(QWidget* parent);
  QWidget* buildEditing(QWidget* parent);
  void addUndoKeys();
  void showCaption();
  GraphicSet activeSet() const;

  ProgramContext& context_;
  QPointer<QWidget> opener_;
  GraphicSet workingCopy_;
  bool graphicsModified_ = false;
  int characterInGrid_ = 0;
  std::array<QLabel*, 2> SSPanel1_{};
  std::array<GraphicTile*, GraphicSet::characterCount> PX_{};
  PixelGrid* PX2_ = nullptr;
  QPushButton* Command1_ = nullptr;
  QPushButton* Command2_ = nullptr;
  QPushButton* Command3_ = nullptr;
};

}  // namespace lumivox
