#pragma once

#include <QDialog>

#include "ui/program_context.h"

namespace lumivox {

// The search window: runs the display search while it is shown and closes itself at the end.
class STartNeu : public QDialog {
  Q_OBJECT
 public:
  STartNeu(ProgramContext& context, QWidget* parent = nullptr);
  // Shows the window, searches COM 1 to 16 and closes.
  void runSearch();
  QString line() const { return line_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ProgramContext& context_;
  QString line_;
};

}  // namespace lumivox
