/*
 * Builds the sample tiles' palettes, light map and 8-, 16- and 32-bit pixel blocks once, then
 * copies into a level whichever of them its game version stores. The steps run in a fixed order:
 * palettes first, then the light map, which reads the 6-bit palette, then the tiles, which reuse
 * the same palette indices and shade colours. put_texture_tiles only reads that shared set.
 */
#include "texture_tiles.h"

#include <cstddef>
#include <iterator>

#include "levelfile/little_endian.h"
#include "pictures.h"
#include "sample_contents.h"

namespace rw::samples {

namespace {

// Index 0 is kept free, so the pictures' indices from palette_index start at 1 and must all end
// below the greys that begin at 249.
static_assert(1 + kSampleTileCount * kShades <= 249, "the tile pictures share one palette");
constexpr int kFirstGrey = 249;

// Each colour is stored twice: at 6 bits per channel in palette by dropping the low two bits (200
// becomes 50), and at 8 bits in palette16, whose fourth byte stays 0.
void put_colour(SampleTileSet& set, int index, Rgb c) {
    const auto i = static_cast<size_t>(index);
    set.palette[i * 3] = static_cast<uint8_t>(c.red >> 2);
    set.palette[i * 3 + 1] = static_cast<uint8_t>(c.green >> 2);
    set.palette[i * 3 + 2] = static_cast<uint8_t>(c.blue >> 2);
    set.palette16[i * 4] = c.red;
    set.palette16[i * 4 + 1] = c.green;
    set.palette16[i * 4 + 2] = c.blue;
}

void make_palettes(SampleTileSet& set) {
    for (int p = 0; p < kSampleTileCount; ++p) {
        for (int s = 0; s < kShades; ++s)
            put_colour(set, palette_index(p, s), shade_colour(p, s));
    }
    // Dark greys, so that the light map's darker rows find colours to turn to.
    constexpr uint8_t kGreys[] = {4, 8, 16, 24, 36, 48, 64};
    static_assert(std::size(kGreys) == 256 - kFirstGrey);
    // Indices 249 to 255 take the seven greys in order; the static_assert above keeps the table's
    // length equal to that range.
    for (int i = kFirstGrey; i < 256; ++i) {
        const uint8_t g = kGreys[i - kFirstGrey];
        put_colour(set, i, {g, g, g});
    }
}

// Row L maps each colour to the palette colour nearest to it darkened by L / 32. Index 0 stays 0.
void make_light_map(SampleTileSet& set) {
    for (int row = 0; row < 32; ++row) {
        for (int i = 1; i < 256; ++i) {
            int target[3];
            for (int k = 0; k < 3; ++k)
                target[k] = set.palette[static_cast<size_t>(i * 3 + k)] * (32 - row) / 32;
            // The search starts at 1, so no colour ever maps to index 0, and the strict comparison
            // keeps the lowest index on a tie.
            int best = 1, best_distance = 1 << 30;
            for (int j = 1; j < 256; ++j) {
                int distance = 0;
                for (int k = 0; k < 3; ++k) {
                    const int d = set.palette[static_cast<size_t>(j * 3 + k)] - target[k];
                    distance += d * d;
                }
                if (distance < best_distance) {
                    best_distance = distance;
                    best = j;
                }
            }
            set.light_map[static_cast<size_t>(row * 256 + i)] = static_cast<uint8_t>(best);
        }
    }
}

uint16_t pixel16(Rgb c) {
    // Keeps the top five bits of each channel, with red in bits 10-14, green in 5-9 and blue in
    // 0-4; red 255 alone gives 0x8000 | 31 << 10 = 0xFC00.
    return static_cast<uint16_t>(0x8000 | (c.red >> 3) << 10 | (c.green >> 3) << 5 | c.blue >> 3);
}

void append_pixel32(std::vector<uint8_t>& out, Rgb c) {
    out.insert(out.end(), {c.blue, c.green, c.red, 255});
}

void make_tiles(SampleTileSet& set) {
    set.tiles8.reserve(kSampleTileCount * kTilePixels);
    // tiles16 is sized up front because it is written by byte offset through store_le, while the
    // other two blocks grow by appending.
    set.tiles16.resize(static_cast<size_t>(kSampleTileCount) * kTilePixels * 2);
    set.tiles32.reserve(static_cast<size_t>(kSampleTileCount) * kTilePixels * 4);
    size_t at16 = 0;
    for (int p = 0; p < kSampleTileCount; ++p) {
        for (const uint8_t shade : picture_shades(p)) {
            const Rgb c = shade_colour(p, shade);
            set.tiles8.push_back(palette_index(p, shade));
            store_le<uint16_t>(set.tiles16.data() + at16, pixel16(c));
            at16 += 2;
            append_pixel32(set.tiles32, c);
        }
    }
    // misc32 holds sky, grid and glow in that order, and a level copies only a leading run of it.
    for (const int p : {kSkyPicture, kGridPicture, kGlowPicture}) {
        for (const uint8_t shade : picture_shades(p))
            append_pixel32(set.misc32, shade_colour(p, shade));
    }
}

}  // namespace

const SampleTileSet& sample_tile_set() {
    // The lambda runs on the first call only; later calls return the same object.
    static const SampleTileSet set = [] {
        SampleTileSet s;
        make_palettes(s);
        make_light_map(s);
        make_tiles(s);
        return s;
    }();
    return set;
}

void put_texture_tiles(Ttrlevel& level) {
    const SampleTileSet& set = sample_tile_set();
    const int32_t version = level.game_version;
    level.num_textiles = kSampleTileCount;
    level.textile8_bytes = static_cast<uint32_t>(kSampleTileCount * kTileBytes8);
    // Versions up to TR3 get the 8-bit tiles, palette and light map, TR2 onward the 16-bit tiles,
    // only TR2 and TR3 the 8-bit palette, and TR4 onward the 32-bit and misc tiles.
    if (version <= kTR3) {
        level.textile8 = set.tiles8;
        level.palette = set.palette;
        level.light_map = set.light_map;
    }
    if (version >= kTR2) level.textile16 = set.tiles16;
    if (version >= kTR2 && version <= kTR3) level.palette16 = set.palette16;
    if (version >= kTR4) {
        level.num_room_textiles = kSampleRoomTiles;
        level.num_obj_textiles = kSampleObjectTiles;
        level.num_bump_textiles = 0;
        level.textile32 = set.tiles32;
        level.textile32_size = static_cast<uint32_t>(set.tiles32.size());
        level.textile16_size = static_cast<uint32_t>(set.tiles16.size());
        const int misc_tiles = version == kTR5 ? kSampleMiscTilesTR5 : kSampleMiscTilesTR4;
        const auto misc_bytes = static_cast<size_t>(misc_tiles) * kTilePixels * 4;
        level.misc_textile.assign(set.misc32.begin(),
                                  set.misc32.begin() + static_cast<std::ptrdiff_t>(misc_bytes));
        level.misc_textile_size = static_cast<uint32_t>(misc_bytes);
    }
}

}  // namespace rw::samples
