#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "ui/program_context.h"

namespace lumivox {

// The active text memory window: asks the display which text memory it shows and switches it.
class TSA : public QDialog {
  Q_OBJECT
 public:
  // Blocks input to `opener` (the main window or the editor, `tsaCaller`) while open; placed beside `anchor`.
  TSA(ProgramContext& context, QWidget* opener, const QWidget* anchor);

  // The query of the load; closes the window when the display gives no usable answer.
  void queryDisplay();

  QLabel* activeLabel() const { return Label1_; }
  QComboBox* memoryList() const { return Combo1_; }
  QPushButton* activateButton() const { return Command1_; }
  QPushButton* cancelButton() const { return Command2_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void activate();

  ProgramContext& context_;
  QLabel* Label1_;
  QComboBox* Combo1_;
  QPushButton* Command1_;
  QPushButton* Command2_;
};

}  // namespace lumivox
