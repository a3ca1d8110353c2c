#include "ui/help_page.h"

#include <QDesktopServices>
#include <QUrl>

namespace lumivox {

void openHelpPage(const DataFiles& files, Host& host, int context) {
  const auto path = files.helpFile();
  QUrl url = QUrl::fromLocalFile(QString::fromStdString(path.string()));
  url.setFragment(QString("kontext%1").arg(context));
  if (!std::filesystem::exists(path) || !QDesktopServices::openUrl(url)) {
    host.showMessage("Die Hilfedatei " + path.string() + " konnte nicht geöffnet werden.", " Hilfe",
                     MessageIcon::Warning);
  }
}

}  // namespace lumivox
