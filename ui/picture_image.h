#pragma once

#include <QImage>

#include "common/picture.h"

namespace lumivox {

// The picture as a QImage over the picture's own pixels, without a copy: its 0xFFRRGGBB words are exactly
// QImage's RGB32 layout. Valid while the picture lives and keeps its size; copy it to keep it longer.
QImage imageOf(const Picture& picture);

}  // namespace lumivox
