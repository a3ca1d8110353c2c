#include "cli/console_host.h"

#include <iostream>

namespace lumivox {

namespace {

// Message texts break lines with CR LF; a terminal wants LF only.
std::string terminalText(std::string text) {
  for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 1);
  return text;
}

}  // namespace

void ConsoleHost::showMessage(const std::string& text, const std::string&, MessageIcon) {
  std::cerr << terminalText(text) << std::endl;
}

bool ConsoleHost::askYesNo(const std::string& text, const std::string&, MessageIcon) {
  std::cerr << terminalText(text) << (confirmed ? " Ja" : " Nein") << std::endl;
  return confirmed;
}

void ConsoleHost::showCountdown(const std::string& label) { std::cerr << label << std::endl; }

}  // namespace lumivox
