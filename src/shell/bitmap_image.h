#pragma once
// The core's pictures as Qt images, for the windows that show textures.

#include <QImage>

#include "levelfile/bitmap.h"

namespace rw {

// A copy of the picture in 32-bit RGB; an empty picture gives a null image.
QImage to_qimage(const Bitmap& bitmap);

}  // namespace rw
