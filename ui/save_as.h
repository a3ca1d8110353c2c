#pragma once

#include <QLineEdit>
#include <filesystem>
#include <functional>

#include "ui/file_dialog.h"

namespace lumivox {

// The save dialog " Speichern unter": a name typed into `Text1` in the directory of the lists. The name holds
// only A-Z, a-z, 0-9 and "_": other keys are ignored, other characters dropped from pasted text and from the
// name a click on a listed file copies (its name up to the first "."). Run it with exec().
class save_as : public FileDialog {
  Q_OBJECT
 public:
  // pattern: "*.tsp" or "*.dgr"; startDir: where the lists start. "&Speichern" (Enter in the name, or a
  // double-click on a file) with a name calls `save` with the directory joined with the name, no extension
  // added; `save` returns true when the dialog may close, false to keep it open (a refused name, a file that
  // could not be written). With an empty name nothing happens.
  save_as(QWidget* opener, Host& host, const QString& pattern, const std::filesystem::path& startDir,
          std::function<bool(const std::filesystem::path&)> save);

  QLineEdit* nameField() const { return Text1_; }

 protected:
  void act() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void offerListedName();

  std::function<bool(const std::filesystem::path&)> save_;
  QLineEdit* Text1_;
};

}  // namespace lumivox
