#pragma once

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <array>
#include <filesystem>

#include "textmem/editor_session.h"
#include "ui/code_panel.h"
#include "ui/program_context.h"
#include "ui/rich_text_editor.h"

namespace lumivox {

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
  // Reads a text memory file into all slots; a file that is no text memory file is reported, slots kept.
  void openTextFile(const std::filesystem::path& file);
  // Writes all slots as `name`.tsp; false, with a message, when it could not be written.
  bool saveTextFile(const std::filesystem::path& pathWithoutExtension);
  // Makes a graphic set file the active one; an unreadable file is reported and the active one kept.
  void openGraphicFile(const std::filesystem::path& file);
  TSA* openSwitchTextMemory();
  Timerprogramm* openTimerWindow();
  void chooseSlot(int slot);
  void drawGraphicThumbnails();

  RichTextEditor* editor() const { return rt1_; }
  CodePanel* codePanel() const { return SSPanel1_; }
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
  void keyPressEvent(QKeyEvent* event) override;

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
  int helpContextHere() const;
  void chooseTextFileToOpen();
  void chooseTextFileToSave();
  void chooseGraphicFileToOpen();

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
  QGroupBox* SSPanel3_;
};

}  // namespace lumivox
