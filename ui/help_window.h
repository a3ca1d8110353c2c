#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QWidget>
#include <filesystem>

namespace lumivox {

// The help page in a window of the program, offline: opened at the section of a help context, with back and
// forward through the sections visited and a search in the page. Escape closes it.
class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows `page` at the section of `context` (the anchor "kontext" followed by the number).
  void showSection(const std::filesystem::path& page, int context);
  // Finds the search field's text after (or before) the cursor, going round the page once; false, with a
  // note beside the field, when the page does not hold it.
  bool findInPage(bool backwards = false);

  QTextBrowser* browser() const { return browser_; }
  QPushButton* backButton() const { return back_; }
  QPushButton* forwardButton() const { return forward_; }
  QLineEdit* searchField() const { return search_; }
  QPushButton* findNextButton() const { return findNext_; }
  QPushButton* findPreviousButton() const { return findPrevious_; }
  QLabel* searchNote() const { return note_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void showTitle();

  QTextBrowser* browser_;
  QPushButton* back_;
  QPushButton* forward_;
  QLineEdit* search_;
  QPushButton* findNext_;
  QPushButton* findPrevious_;
  QLabel* note_;
};

}  // namespace lumivox
