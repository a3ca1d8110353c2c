#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <vector>

#include "ui/program_context.h"

namespace lumivox {

// The date and time window: shows the PC's clock and sets the display's clock from it.
class zeit : public QWidget {
  Q_OBJECT
 public:
  // Blocks input to `opener` while open and places itself beside its menu entry `anchor`.
  zeit(ProgramContext& context, QWidget* opener, const QWidget* anchor);
  ~zeit() override;

  QLabel* dateLabel() const { return dateLabel_; }
  QLabel* timeLabel() const { return timeLabel_; }
  QPushButton* sendButton() const { return Command1_; }
  QPushButton* pcClockButton() const { return Command2_; }
  QPushButton* menuButton() const { return Command3_; }

  // A program that opens the desktop's date and time settings, with its arguments.
  struct ClockSettingsProgram {
    QString program;
    QStringList arguments;
  };
  // Tried in order by "&Rechnerzeit neu setzen" until one starts.
  std::vector<ClockSettingsProgram> clockSettingsPrograms = desktopClockSettingsPrograms();
  static std::vector<ClockSettingsProgram> desktopClockSettingsPrograms();

 protected:
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void showDate();
  void tick();
  void sendToDisplay();
  void openPcClockSettings();

  ProgramContext& context_;
  QWidget* opener_;
  QLabel* dateLabel_;
  QLabel* timeLabel_;
  QPushButton* Command1_;
  QPushButton* Command2_;
  QPushButton* Command3_;
  QTimer t1_;
};

}  // namespace lumivox
