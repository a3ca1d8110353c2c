#pragma once

#include <string>

#include "common/bytes.h"

namespace lumivox {

// A text in display bytes as UTF-8 for a message: the German display bytes become their letters, every other
// byte the Windows-1252 character of its code.
std::string utf8OfDisplayText(const Bytes& text);

}  // namespace lumivox
