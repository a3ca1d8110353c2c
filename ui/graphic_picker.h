#pragma once

#include <QFrame>
#include <QImage>
#include <array>

#include "graphics/graphic_thumbnail.h"
#include "ui/cell_grid.h"

namespace lumivox {

// The graphic picker `Picture2`: 33 cells in 3 columns and 11 rows between red lines, cells 0 to 31 showing
// the thumbnails of the active graphic set; the last cell shows and does nothing.
class GraphicPicker : public QFrame {
  Q_OBJECT
 public:
  static constexpr int cellCount = 33;
  static constexpr int columns = 3;
  static constexpr int rows = 11;

  explicit GraphicPicker(QWidget* parent = nullptr);

  void setThumbnails(const std::array<Picture, GraphicSet::characterCount>& thumbnails);
  // Cell n within the picker.
  QRect cellRect(int n) const { return grid_.cellRect(n); }
  const QImage& thumbnail(int n) const { return images_[static_cast<std::size_t>(n)]; }

 Q_SIGNALS:
  // A graphic character was chosen, 0 to 31.
  void chosen(int number);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  const CellGrid grid_;
  std::array<QImage, GraphicSet::characterCount> images_;
  int keyboardCell_ = 0;
};

}  // namespace lumivox
