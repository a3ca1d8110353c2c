/*
 * Declares the column-count window and its widgets. codeBuffer_ keeps the typed code word apart
 * from the starred field.
 */
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <string>

#include "ui/program_context.h"

namespace lumivox {

// The column-count window: locked by the service code word, then sends the column-count block.
class Laenge : public QWidget {
  Q_OBJECT
 public:
  explicit Laenge(ProgramContext& context, QWidget* parent = nullptr);

  // isVisibleTo asks relative to this window, so the answer is right even before the window is
  // shown.
  bool unlocked() const { return Combo1_->isVisibleTo(this); }
  QLineEdit* codeField() const { return Text1_; }
  QLabel* warningLabel() const { return Label3_; }
  QComboBox* columnList() const { return Combo1_; }
  QPushButton* sendButton() const { return Command1_; }
  QPushButton* menuButton() const { return Command2_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showUnlocked(bool unlocked);
  void codeEntered();
  void sendColumnCountToDisplay();

  ProgramContext& context_;
  // The characters typed so far, built up by withTypedCodeCharacter; only codeEntered reads it.
  std::string codeBuffer_;
  QLabel* Label1_;
  QLineEdit* Text1_;
  QLabel* Label3_;
  QLabel* Label2_;
  QComboBox* Combo1_;
  QPushButton* Command1_;
  QPushButton* Command2_;
};

}  // namespace lumivox
