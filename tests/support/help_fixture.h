#pragma once

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <filesystem>

#include "ui/help_window.h"

namespace lumivox::testing {

// The program's help page, as it ships, put into a data directory.
inline void installHelpPage(const std::filesystem::path& dataDir) {
  std::filesystem::copy_file(LUMIVOX_HELP_PAGE, dataDir / "Va2000.html",
                             std::filesystem::copy_options::overwrite_existing);
}

// The help window on the screen, if there is one.
inline HelpWindow* shownHelpWindow() {
  for (QWidget* widget : QApplication::allWidgets()) {
    if (auto* help = qobject_cast<HelpWindow*>(widget); help && help->isVisible()) return help;
  }
  return nullptr;
}

// Whether the help window shows the heading, whole, in its page's visible part.
inline bool headingShown(const HelpWindow& help, const QString& heading) {
  const QTextBrowser& browser = *help.browser();
  const QTextDocument& page = *browser.document();
  for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
    if (block.text() != heading || block.blockFormat().headingLevel() == 0) continue;
    const QRectF place = page.documentLayout()->blockBoundingRect(block);
    // The page scrolls in whole pixels.
    const int top = browser.verticalScrollBar()->value() - 1;
    return place.top() >= top && place.bottom() <= top + browser.viewport()->height();
  }
  return false;
}

}  // namespace lumivox::testing
