#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <array>

#include "app/main_menu.h"
#include "ui/program_context.h"
#include "ui/title_label.h"

namespace lumivox {

class Laenge;
class TSA;
class texte;
class zeit;

// The main window: title, menu of large labels, status corner. Its start() is the start sequence.
class hm : public QWidget {
  Q_OBJECT
 public:
  explicit hm(ProgramContext& context, QWidget* parent = nullptr);

  // The start sequence: set-up, display search, data files, status.
  void start();
  // What the activation does: repaint and refresh the status corner and the two display entries.
  void refreshStatus();
  // The action of a left press on menu label i.
  void runMenuAction(int labelIndex);
  // Whether a press on label i reaches its entry: neither the label nor its pair's shadow is disabled.
  bool entryEnabled(int labelIndex) const;

  QLabel* menuLabel(int index) const { return labels_[static_cast<std::size_t>(index)]; }
  QLabel* portLabel() const { return la3_[0]; }
  QLabel* versionLabel() const { return la3_[1]; }
  QLabel* columnLabel() const { return Label1_; }
  QLabel* simColumnsLabel() const { return Label3_; }
  QLabel* parameterLabel() const { return Label2_; }
  QPushButton* helpButton() const { return c1_; }
  const MenuHighlight& highlight() const { return highlight_; }

  // Pointer over label i, or over the background with -1.
  void pointerOver(int labelIndex);
  void openPortSettings();
  void openSearch();
  // The small windows of the display commands; each deletes itself when closed.
  TSA* openSwitchTextMemory();
  zeit* openDateTime();
  Laenge* openColumnCount();
  // The text editor; it takes this window's place until it closes.
  texte* openEditor();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildMenu();
  void applyColors();
  void reachEntriesByKeyboard();
  void openHelp();

  ProgramContext& context_;
  TitleLabel* title_;
  std::array<QLabel*, MenuLabelCount> labels_{};
  std::array<QLabel*, 2> la3_{};
  QLabel* Label1_;
  QLabel* Label2_;
  QLabel* Label3_;
  QPushButton* c1_;
  MenuHighlight highlight_;
  Rgb gradientTop_{0, 0, 192};
};

}  // namespace lumivox
