/*
 * Copies the core's Bitmap pixel by pixel into a QImage for Qt widgets to show.
 */
#include "shell/bitmap_image.h"

namespace rw {

QImage to_qimage(const Bitmap& bitmap) {
    if (bitmap.empty()) return {};
    QImage image(bitmap.width(), bitmap.height(), QImage::Format_RGB32);
    for (int y = 0; y < bitmap.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < bitmap.width(); ++x) {
            const Rgb c = bitmap.pixel(x, y);
            // Format_RGB32 keeps 0xffRRGGBB; qRgb sets the alpha byte to 255.
            row[x] = qRgb(c.r, c.g, c.b);
        }
    }
    return image;
}

}  // namespace rw
