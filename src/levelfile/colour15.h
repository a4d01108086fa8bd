#pragma once
// The 15-bit colour the games store for vertex light, static mesh intensity and 16-bit pixels:
// red in bits 10-14, green in bits 5-9, blue in bits 0-4. Every producer of one packs it here.

#include <cstdint>

namespace rw {

// From three 5-bit shades. A shade beyond 31 is not cut: it spills into the field above and the
// bits beyond 16 drop, as the stored word does.
constexpr uint16_t colour15(int64_t red, int64_t green, int64_t blue) {
    return static_cast<uint16_t>(red * 1024 + green * 32 + blue);
}

// From 8-bit channels, each kept to its top five bits.
constexpr uint16_t colour15_of_channels(uint8_t red, uint8_t green, uint8_t blue) {
    return colour15(red / 8, green / 8, blue / 8);
}

static_assert(colour15(31, 31, 31) == 0x7FFF);
static_assert(colour15(32, 0, 0) == 0x8000);  // the spill of a shade beyond 31
static_assert(colour15_of_channels(255, 8, 7) == (31 << 10 | 1 << 5));

}  // namespace rw
