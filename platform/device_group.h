#pragma once

#include <string>

namespace lumivox {

// The group that owns a device: membership in it lets a user open the port. "dialout", as on Debian, when the
// device cannot be looked at.
std::string groupOwning(const std::string& device);

}  // namespace lumivox
