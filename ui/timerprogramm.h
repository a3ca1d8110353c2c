#pragma once

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>

#include "timers/timer_table.h"
#include "ui/program_context.h"
#include "ui/progress_panel.h"
#include "ui/timer_field_edit.h"
#include "ui/timer_file_dialog.h"
#include "ui/weekday_list.h"

namespace lumivox {

// The timer window: the 32 timers in two blocks of 16 rows, the timer block switch, send, read, clear, the
// timer table files and the way back to the editor, which stores the table into the image file. The editor
// that opens it is disabled while it is open; it deletes itself when closed.
class Timerprogramm : public QMainWindow {
  Q_OBJECT
 public:
  Timerprogramm(ProgramContext& context, QWidget* opener);

  // The load: port check, the table from the image file, the whole screen at the top left.
  void open();

  // What the controls and menu entries do.
  void clickRowLabel(int r);
  // Space or Enter on a row label that has the focus.
  void pressRowLabel(int r);
  void openWeekdayList(int r);
  void chooseWeekday(int index);
  void clearAllTimers();
  void sendTimers();
  void fetchTimers();
  void saveTimerFile(const std::filesystem::path& file);
  void openTimerFile(const std::filesystem::path& file);

  // Where the file commands get their file; the common file dialog unless a test sets another.
  std::function<std::optional<std::filesystem::path>(TimerFileChoice)> chooseTimerFile;

  const TimerTable& table() const { return table_; }
  QLabel* rowLabel(int r) const { return row(r).label; }
  TimerFieldEdit* field(int r, TimerField f) const { return row(r).fields[static_cast<std::size_t>(f)]; }
  QCheckBox* alBox(int r) const { return row(r).al; }
  WeekdayList* weekdayList() const { return Co1_; }
  ProgressPanel* progressPanel() const { return ssp_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct RowControls {
    QLabel* label = nullptr;
    std::array<TimerFieldEdit*, 6> fields{};  // by TimerField
    QCheckBox* al = nullptr;
  };

  QWidget* buildBlock(QWidget* parent, int firstRow, const char* headingPrefix);
  QWidget* buildLegend(QWidget* parent);
  QWidget* buildButtons(QWidget* parent);
  void buildMenu();
  void buildRow(QWidget* parent, int r);
  void chainTabOrder();
  void leaveField(TimerFieldEdit& edit);
  // Completes the field being edited by moving the focus to `te0`; false when its value was refused.
  bool finishEditing();
  void showTable();
  void showRow(int r);
  void placeFullScreen();
  void chooseFileToSave();
  void chooseFileToOpen();

  const RowControls& row(int r) const { return rows_.at(static_cast<std::size_t>(r - 1)); }

  ProgramContext& context_;
  QPointer<QWidget> opener_;
  TimerTable table_;
  std::array<RowControls, timerCount> rows_{};
  int editRow_ = 1;
  bool refusalPending_ = false;
  std::filesystem::path fileDirectory_;
  QLineEdit* te0_;
  WeekdayList* Co1_;
  ProgressPanel* ssp_;
  QCheckBox* Check1_ = nullptr;
  QPushButton* Command1_ = nullptr;
  QPushButton* Command2_ = nullptr;
  QPushButton* Command3_ = nullptr;
  QPushButton* Command4_ = nullptr;
};

}  // namespace lumivox
