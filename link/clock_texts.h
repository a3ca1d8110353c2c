#pragma once

#include <string>

#include "common/host.h"

namespace lumivox {

// The date as the date and time window shows it: "dddd,  dd.mmmm yyyy" in German, e.g.
// "Dienstag,  16.Oktober 2007".
std::string germanDateLine(const WallTime& moment);
// The time as "hh:mm:ss".
std::string clockLine(const WallTime& moment);

}  // namespace lumivox
