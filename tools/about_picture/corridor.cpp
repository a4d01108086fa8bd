#include "corridor.h"

#include <algorithm>
#include <cmath>

namespace rw::about {

namespace {

// The corridor in blocks: walls at x = -2 and 2, floor at y = 0, an end wall with a doorway at
// z = 11; the viewer stands at half a block above the floor, at z = 0.
constexpr double kHalfWidth = 2.0;
constexpr double kWallHeight = 3.0;
constexpr double kEndWall = 11.0;
constexpr double kEyeHeight = 1.2;
constexpr double kFocal = 260.0;
constexpr double kHorizon = kPictureHeight * 0.42;

struct Ray {
    double x, y, z;
};

Rgb mix(Rgb a, Rgb b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto channel = [t](uint8_t p, uint8_t q) {
        return static_cast<uint8_t>(std::lround(p + (q - p) * t));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

// Near a whole number: the joint between two blocks.
bool on_joint(double v, double width) {
    const double f = v - std::floor(v);
    return f < width || f > 1.0 - width;
}

Rgb sky(double height) {
    return mix({236, 150, 86}, {40, 64, 120}, height);
}

Rgb stone(double u, double v, double distance, Rgb base) {
    Rgb c = on_joint(u, 0.02) || on_joint(v, 0.03) ? mix(base, {40, 30, 20}, 0.6) : base;
    // Blocks vary a little, by a fixed pattern of their indices.
    const int cell = static_cast<int>(std::floor(u)) * 7 + static_cast<int>(std::floor(v)) * 13;
    c = mix(c, {0, 0, 0}, (cell & 3) * 0.04);
    return mix(c, {30, 24, 30}, distance / 16.0);  // darker into the distance
}

Rgb trace(const Ray& ray) {
    constexpr Rgb kSand{214, 180, 120};
    constexpr Rgb kWall{190, 150, 100};
    double t = 1e9;
    Rgb colour;
    if (ray.y < 0) {  // the floor
        t = kEyeHeight / -ray.y;
        const double x = ray.x * t, z = ray.z * t;
        colour = stone(x, z, z, kSand);
    } else {
        colour = sky(ray.y * 3.0);
    }
    if (ray.x != 0) {  // a side wall nearer than the floor
        const double tw = kHalfWidth / std::fabs(ray.x);
        const double y = kEyeHeight + ray.y * tw;
        if (tw < t && y >= 0 && y <= kWallHeight) {
            t = tw;
            colour = stone(ray.z * tw, y, ray.z * tw, kWall);
        }
    }
    const double te = kEndWall / ray.z;  // the end wall with its doorway
    const double ex = ray.x * te, ey = kEyeHeight + ray.y * te;
    if (te < t && std::fabs(ex) <= kHalfWidth && ey >= 0 && ey <= kWallHeight) {
        const bool doorway = std::fabs(ex) < 0.6 && ey < 2.0;
        colour = doorway ? Rgb{12, 10, 14} : stone(ex, ey, kEndWall, kWall);
    }
    return colour;
}

}  // namespace

Bitmap corridor_picture() {
    Bitmap picture(kPictureWidth, kPictureHeight, PixelFormat::k24);
    for (int py = 0; py < kPictureHeight; ++py)
        for (int px = 0; px < kPictureWidth; ++px) {
            const Ray ray{(px - kPictureWidth / 2.0) / kFocal, (kHorizon - py) / kFocal, 1.0};
            picture.set_pixel(px, py, trace(ray));
        }
    return picture;
}

}  // namespace rw::about
