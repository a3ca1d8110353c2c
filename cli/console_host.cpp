#include "cli/console_host.h"

#include <iostream>

#include "cli/terminal_text.h"

namespace lumivox {

void ConsoleHost::showMessage(const std::string& text, const std::string&, MessageIcon) {
  std::cerr << terminalText(text) << std::endl;
}

bool ConsoleHost::askYesNo(const std::string& text, const std::string&, MessageIcon) {
  std::cerr << terminalText(text) << (confirmed ? " Ja" : " Nein") << std::endl;
  return confirmed;
}

void ConsoleHost::showCountdown(const std::string& label) { std::cerr << label << std::endl; }

}  // namespace lumivox
