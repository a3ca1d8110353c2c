#pragma once

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>

#include "app/port_choices.h"
#include "app/program_settings.h"

namespace lumivox {

// The port settings window. It hands back the operator's choice and never touches the port itself.
class COM_setzen : public QDialog {
  Q_OBJECT
 public:
  COM_setzen(const ProgramSettings& settings, QWidget* parent = nullptr);

  PortChoice choice() const;
  // The column count of the list's text; nullopt when "&Ok" was refused for it.
  std::optional<int> columnCount() const { return columnCountOf(columnList_->currentText().toStdString()); }

  QButtonGroup* portGroup() const { return port_; }
  QButtonGroup* baudGroup() const { return baud_; }
  QButtonGroup* parityGroup() const { return parity_; }
  QComboBox* columnList() const { return columnList_; }
  QGroupBox* columnPanel() const { return columnPanel_; }
  QPushButton* okButton() const { return ok_; }

 Q_SIGNALS:
  // A column list text that is no count from 0 to 255 was refused.
  void columnCountRefused();

 private:
  QGroupBox* panel(const QString& caption, QButtonGroup*& group, const QStringList& captions, int columns);
  void onOk();

  QButtonGroup* port_ = nullptr;
  QButtonGroup* baud_ = nullptr;
  QButtonGroup* dataBits_ = nullptr;
  QButtonGroup* stopBits_ = nullptr;
  QButtonGroup* parity_ = nullptr;
  QGroupBox* columnPanel_ = nullptr;
  QComboBox* columnList_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace lumivox
