#pragma once
// JPEG pictures through libjpeg: the about box's picture is decoded with it, and the build
// encodes that picture with it.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "levelfile/bitmap.h"

namespace rw {

// Pictures larger than this are refused before any pixel memory is taken.
inline constexpr int64_t kJpegMaxPixels = int64_t{4096} * 4096;

// The picture of a JPEG file's bytes as a 24-bit bitmap; false, with libjpeg's reason in
// `error`, for bytes it cannot decode or a picture over kJpegMaxPixels.
bool decode_jpeg(std::span<const uint8_t> bytes, Bitmap& picture, std::string& error);

// The same for a file; a file that cannot be read is refused with its cause.
bool load_jpeg_file(const std::string& path, Bitmap& picture, std::string& error);

// A baseline JPEG of the picture at `quality` (1..100).
std::vector<uint8_t> encode_jpeg(const Bitmap& picture, int quality);

}  // namespace rw
