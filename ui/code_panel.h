#pragma once

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <functional>

#include "textmem/code_insertion.h"
#include "textmem/control_codes.h"
#include "ui/graphic_picker.h"
#include "ui/progress_panel.h"

namespace lumivox {

// The code panel `SSPanel1` "Textformat-Funktionen": the code buttons in four headed columns with their labels,
// the parameter lists, the graphic picker and, over all of it during a transfer, the progress panel.
class CodePanel : public QFrame {
  Q_OBJECT
 public:
  static constexpr int buttonCount = 19;

  explicit CodePanel(QWidget* parent = nullptr);

  // Inserts a chosen code into the editor.
  std::function<void(const CodeChoice&)> insertCode;
  // Gives the editor the focus back.
  std::function<void()> returnFocus;

  QPushButton* codeButton(int index) const { return Command1_[static_cast<std::size_t>(index)]; }
  QLabel* codeLabel(int index) const { return Label1_[static_cast<std::size_t>(index)]; }
  QComboBox* brightnessList() const { return Combo1_; }
  QComboBox* tempoList() const { return Combo2_; }
  QComboBox* couplingList() const { return Combo6_; }
  GraphicPicker* picker() const { return picker_; }
  ProgressPanel* progress() const { return ssp1_; }

  // Hides the picker and gives the editor the focus, as a pointer press on the bare panel does.
  void hidePicker();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void pressed(const ControlCode& code);
  void openList(QComboBox* list);
  void listChosen(QComboBox* list, char32_t letter);
  void closeList(QComboBox* list);

  std::array<QPushButton*, buttonCount> Command1_{};
  std::array<QLabel*, buttonCount> Label1_{};
  QComboBox* Combo1_;
  QComboBox* Combo2_;
  QComboBox* Combo6_;
  GraphicPicker* picker_;
  ProgressPanel* ssp1_;
};

}  // namespace lumivox
