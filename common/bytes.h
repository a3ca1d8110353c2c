#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lumivox {

// Bytes as they travel on the wire and lie in the data files.
using Bytes = std::vector<std::uint8_t>;

inline Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

}  // namespace lumivox
