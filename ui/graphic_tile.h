#pragma once

#include <QImage>
#include <QWidget>

#include "graphics/graphic_set.h"

namespace lumivox {

// One thumbnail `PX`(n) of the pixel editor: the character's pixels as squares of 7 by 7 picture pixels on
// blue. A click, or the space bar or Enter when it has the focus, chooses it.
class GraphicTile : public QWidget {
  Q_OBJECT
 public:
  GraphicTile(int number, QWidget* parent);

  void setCharacter(const GraphicCharacter& character);
  const QImage& image() const { return image_; }

 Q_SIGNALS:
  void chosen(int number);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int number_;
  QImage image_;
};

}  // namespace lumivox
