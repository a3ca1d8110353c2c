/*
 * Carries the command line's answers to the logic's dialogs. Warnings and critical messages become
 * run errors, which quiet does not hold back. Other notices go to standard error. A question is
 * echoed with its fixed answer, which is the confirmed flag, and a confirmation goes to standard
 * output unless JSON owns it.
 */
#include "cli/console_host.h"

#include <iostream>

#include "cli/error_report.h"
#include "cli/terminal_text.h"

namespace lumivox {

void ConsoleHost::showMessage(const std::string& text, const std::string&, MessageIcon icon) {
  if (icon == MessageIcon::Critical || icon == MessageIcon::Warning) {
    // Goes through the run's report, so the error line and the JSON error are written even when
    // quiet is set.
    reportError({terminalText(text)});
    return;
  }
  if (!quiet) std::cerr << terminalText(text) << std::endl;
}

bool ConsoleHost::askYesNo(const std::string& text, const std::string&, MessageIcon) {
  // A question the command line answered Yes to is no news for a quiet run.
  if (!quiet || !confirmed) std::cerr << terminalText(text) << (confirmed ? " Ja" : " Nein") << std::endl;
  return confirmed;
}

void ConsoleHost::showCountdown(const std::string& label) {
  if (!quiet) std::cerr << label << std::endl;
}

void ConsoleHost::confirm(const std::string& line) const {
  if (!quiet) (json ? std::cerr : std::cout) << line << std::endl;
}

}  // namespace lumivox
