#pragma once

#include "common/bytes.h"
#include "common/host.h"

namespace lumivox {

// The current date or time as the simulation shows it in place of a date or time field.
// "dd.mm.yy", e.g. "05.03.04".
Bytes dateFieldText(const WallTime& now);
// "h:mm" with one blank in front for a one-digit hour, e.g. " 9:05" or "14:05".
Bytes timeFieldText(const WallTime& now);
// "h:mm:ss" with one blank in front for a one-digit hour, e.g. " 9:05:07".
Bytes timeWithSecondsFieldText(const WallTime& now);

}  // namespace lumivox
