#pragma once

#include <string>

namespace lumivox {

enum class MessageIcon { None, Information, Question, Warning, Critical };

// A message box or question the logic hands to its caller or host; the logic never shows one itself.
// Texts are UTF-8 and shown exactly as given, blanks included.
struct Message {
  std::string text;
  std::string title;
  MessageIcon icon = MessageIcon::None;
  bool helpButton = false;

  friend bool operator==(const Message&, const Message&) = default;
};

}  // namespace lumivox
