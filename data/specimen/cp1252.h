#pragma once

#include <string>
#include <string_view>

namespace lumivox::specimen {

// UTF-8 to the single-byte Windows-1252 text the program works with; characters it lacks become '?'.
std::string toCp1252(std::string_view utf8);

}  // namespace lumivox::specimen
