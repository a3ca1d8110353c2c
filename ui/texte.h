#pragma once

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>

#include "sim/pacing.h"
#include "sim/sim_canvas.h"
#include "sim/simulation.h"
#include "textmem/editor_session.h"
#include "ui/code_panel.h"
#include "ui/program_context.h"
#include "ui/rich_text_editor.h"
#include "ui/simulation_host.h"
#include "ui/simulation_panel.h"

namespace lumivox {

class Gs;
class TSA;
class Timerprogramm;

// The text editor window: the 51 texts in `rt1` with the slot chooser, the code panel, the file and
// transfer menus and the status labels. It takes the place of the main window, which stays disabled while
// it is open, and deletes itself when closed.
class texte : public QMainWindow {
  Q_OBJECT
 public:
  texte(ProgramContext& context, QWidget* opener);

  // The opening: port check, geometry of the opener, te.ret, the stored slot and cursor, the thumbnails.
  void open();

  // What the menu entries and dialogs do.
  void sendTextMemory();
  void fetchTextMemory();
  void sendGraphicSet();
  void fetchGraphicSet();
  // Reads a text memory file, or the texts of a sign backup, into all slots; a file that is neither is
  // reported, slots kept.
  void openTextFile(const std::filesystem::path& file);
  // Writes all slots as `name`.tsp; false, with a message, when it could not be written.
  bool saveTextFile(const std::filesystem::path& pathWithoutExtension);
  // Makes a graphic set file the active one, or a sign backup's set by way of "Grafik.dgr"; an unreadable
  // file is reported and the active one kept.
  void openGraphicFile(const std::filesystem::path& file);
  TSA* openSwitchTextMemory();
  Timerprogramm* openTimerWindow();
  Gs* openGraphicEditor();
  void chooseSlot(int slot);
  void drawGraphicThumbnails();

  // "Start Simulation": plays the current slot with its coupled slots until "&Stop"; returns when the run
  // ends. A run that stops by itself after some passes is for tests and previews.
  RunEnd startSimulation(const RunOptions& options = {});
  void stopSimulation();
  // A click on the size list: list index, 0 for the first entry offered.
  void chooseSize(int listIndex);
  // The palette offered for the lit or the dark LEDs; the colour applies when a cell is clicked.
  void chooseLitColour();
  void chooseDarkColour();
  // The context menu of the simulated display: one pass of the current slot, with its coupled slots, played on
  // simulated time into an animated GIF as `lumivox-cli render` writes it; and the picture shown now as a PNG.
  // Both are refused during a run; false, with a message unless cancelled, when nothing was written.
  bool saveAnimation(const std::filesystem::path& file);
  bool savePicture(const std::filesystem::path& file);

  RichTextEditor* editor() const { return rt1_; }
  CodePanel* codePanel() const { return SSPanel1_; }
  SimulationPanel* simulationPanel() const { return SSPanel3_; }
  DisplayFrame* displayFrame() const { return display_; }
  const SimCanvas& canvas() const { return canvas_; }
  const Simulation& simulation() const { return *simulation_; }
  QComboBox* slotChooser() const { return Combo4_; }
  QLineEdit* slotNumber() const { return Text1_; }
  QLabel* fileLabel(int index) const { return Label3_[static_cast<std::size_t>(index)]; }
  QLabel* freeFigure() const { return Label6_; }
  QLabel* lengthFigure() const { return Label7_; }
  const EditorSession& session() const { return session_; }

  struct MenuEntries {
    QAction* mainMenu;
    QMenu* characterSet;
    QMenu* graphicSet;
    QAction* graphicFromFile;
    QAction* graphicEdit;
    QAction* graphicFetch;
    QAction* graphicSend;
    QMenu* textMemory;
    QAction* textFromFile;
    QAction* textSaveAs;
    QAction* textFetch;
    QAction* textSend;
    QAction* textSwitch;
    QAction* timers;
    QAction* help;
  };
  const MenuEntries& menus() const { return menus_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void buildMenus();
  QWidget* buildHeader();
  // The editor's characters and cursor into the session, before the session is worked on.
  void takeEditor();
  // The session's slot into the editor, after the session changed it.
  void showSession();
  void updateFigures();
  void insertCode(const CodeChoice& choice);
  void showMessage(const Message& message);
  // Tells the operator when "VA2000.ini" could not take the last setting (once until it can again).
  void reportSettingsWrite();
  // The help context of F1: that of the part under the pointer, unless the keyboard moved the focus since the
  // pointer last moved; then that of the part with the focus.
  int helpContextHere() const;
  int helpContextOf(const QWidget* widget) const;
  void chooseTextFileToOpen();
  void chooseTextFileToSave();
  void chooseGraphicFileToOpen();
  void buildSimulation(QWidget* central);
  void buildExportMenu();
  void openSimulation();
  void closeSimulation();
  // Loads the character set, the active graphic set and the reference set as a run reads them.
  void loadGlyphFiles();
  // Disables what could interfere with a run, or enables it again as it was.
  void holdForRun(bool hold);

  ProgramContext& context_;
  QWidget* opener_;
  EditorSession session_;
  MenuEntries menus_{};
  QComboBox* Combo4_;
  QLineEdit* Text1_;
  std::array<QLabel*, 3> Label3_{};
  QLabel* Label6_;
  QLabel* Label7_;
  RichTextEditor* rt1_;
  CodePanel* SSPanel1_;
  SimCanvas canvas_;
  SimulationPanel* SSPanel3_;
  DisplayFrame* display_;
  std::unique_ptr<SimulationHost> simulationHost_;
  std::unique_ptr<Pacer> pacer_;
  std::unique_ptr<Simulation> simulation_;
  std::vector<std::pair<QObject*, bool>> heldForRun_;
  bool closeAfterRun_ = false;
  std::optional<QPoint> pointerWhenTabbed_;
};

}  // namespace lumivox
