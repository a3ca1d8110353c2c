#pragma once

#include <string>

namespace lumivox {

// Message texts break lines with CR LF; a terminal wants LF only.
inline std::string terminalText(std::string text) {
  for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 1);
  return text;
}

}  // namespace lumivox
