#pragma once

#include <filesystem>
#include <functional>

#include "ui/file_dialog.h"

namespace lumivox {

// The open dialog: chooses one file of the pattern's kind and hands it to the caller. Run it with exec().
class opendatei : public FileDialog {
  Q_OBJECT
 public:
  // pattern: "*.tsp" or "*.dgr"; caption: the caller's (" Textdatei laden", " Grafikdatei laden"); startDir:
  // where the lists start. "Ö&ffnen" (or a double-click on a file) with a file selected calls `open` with that
  // file's full path, then the dialog closes whatever `open` did; without a selection nothing happens.
  opendatei(QWidget* opener, Host& host, const QString& pattern, const QString& caption,
            const std::filesystem::path& startDir, std::function<void(const std::filesystem::path&)> open);

 protected:
  void act() override;

 private:
  std::function<void(const std::filesystem::path&)> open_;
};

}  // namespace lumivox
