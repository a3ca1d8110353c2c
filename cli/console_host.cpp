#include "cli/console_host.h"

#include <iostream>

#include "cli/terminal_text.h"

namespace lumivox {

void ConsoleHost::showMessage(const std::string& text, const std::string&, MessageIcon icon) {
  if (quiet && icon == MessageIcon::Information) return;
  std::cerr << terminalText(text) << std::endl;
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
  if (!quiet) std::cout << line << std::endl;
}

}  // namespace lumivox
