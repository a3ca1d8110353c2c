/*
 * Wraps a picture's pixel words as an RGB32 QImage without copying them.
 */
#include "ui/picture_image.h"

namespace lumivox {

QImage imageOf(const Picture& picture) {
  return QImage(reinterpret_cast<const uchar*>(picture.pixels().data()), picture.width(), picture.height(),
                picture.width() * 4, QImage::Format_RGB32);
}

}  // namespace lumivox
