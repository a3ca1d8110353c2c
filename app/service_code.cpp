#include "app/service_code.h"

namespace lumivox {

std::string withTypedCodeCharacter(std::string buffer, char32_t typed) {
  // Only ASCII letters have an upper case the code word can use; other characters are kept as a mark that
  // the word was mistyped.
  if (typed >= U'a' && typed <= U'z') typed -= U'a' - U'A';
  buffer.push_back(typed < 0x80 ? static_cast<char>(typed) : '?');
  return buffer;
}

bool isServiceCodeWord(std::string_view buffer) { return buffer == ServiceCodeWord; }

}  // namespace lumivox
