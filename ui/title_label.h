#pragma once

#include <QWidget>

namespace lumivox {

// The program title with its 222 shifted copies: yellow on top, shading from red to orange towards the
// lower left.
class TitleLabel : public QWidget {
  Q_OBJECT
 public:
  static constexpr int CopyCount = 222;

  explicit TitleLabel(QWidget* parent = nullptr);
  void setPointSize(int points);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace lumivox
