/*
 * Runs the open dialog, which hands the chosen file's full path to the caller's callback.
 */
#include "ui/opendatei.h"

namespace lumivox {

opendatei::opendatei(QWidget* opener, Host& host, const QString& pattern, const QString& caption,
                     const std::filesystem::path& startDir, std::function<void(const std::filesystem::path&)> open)
    : FileDialog(opener, host, pattern, caption, startDir, "Ö&ffnen", "Öffnen"), open_(std::move(open)) {
  fileList()->setFocus();
}

void opendatei::act() {
  const std::optional<std::string> name = selectedFileName();
  // With no file selected, the dialog stays open and open_ is not called.
  if (!name) return;
  open_(directory() / *name);
  // Closes the dialog after open_, whatever open_ did.
  accept();
}

}  // namespace lumivox
