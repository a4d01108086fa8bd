#pragma once
// The about box's picture: a sandstone corridor of block-sized sectors under an evening sky,
// leading to a doorway, each pixel found by casting a ray from the viewer.

#include "levelfile/bitmap.h"

namespace rw::about {

inline constexpr int kPictureWidth = 320;
inline constexpr int kPictureHeight = 240;

Bitmap corridor_picture();

}  // namespace rw::about
