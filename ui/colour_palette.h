#pragma once

#include <QFrame>
#include <QLabel>
#include <functional>

#include "common/rgb.h"

namespace lumivox {

// The colour palette `SSPanel4`: a caption and the 16 cells `Picture1`(0) to (15), two columns of eight.
// A click on a cell hides the panel and hands over the cell's colour; from the keyboard the arrows move a
// frame over the cells and Enter or Space chooses, Escape leaves the colour as it is.
class ColourPalette : public QFrame {
 public:
  explicit ColourPalette(QWidget* parent = nullptr);

  // Shows the panel with its caption; `chosen` gets the colour of the cell clicked.
  void offer(const QString& caption, std::function<void(Rgb)> chosen);
  QRect cellRect(int index) const;
  QLabel* caption() const { return caption_; }
  int keyboardCell() const { return keyboardCell_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void choose(int index);
  void moveKeyboardCell(int index);

  QLabel* caption_;
  std::function<void(Rgb)> chosen_;
  int keyboardCell_ = 0;
};

}  // namespace lumivox
