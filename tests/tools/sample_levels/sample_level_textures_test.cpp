/*
 * Checks the textures that the cached sample levels hold in each game version: the tile sets in
 * their 8-, 16- and 32-bit forms, the palette and light map, the object texture records and the
 * animated texture list. sample_level(v) supplies each level. palette_colour and pixel32 turn a
 * palette index or a 32-bit pixel into one Colour, so that the forms can be compared pixel by
 * pixel, and statistics sums up a whole 32-bit tile. Tests that read one version's object textures
 * cover every version, because EveryVersionSharesTheSameTextureLayout holds those records
 * byte-equal across versions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "levelfile/little_endian.h"
#include "sample_cache.h"

namespace rw::samples::test {
namespace {

// Pixels in one 256 x 256 tile; a tile takes this many bytes in the 8-bit form, twice as many in
// the 16-bit form and four times as many in the 32-bit form.
constexpr size_t kPixels = 256 * 256;

// Both helpers fill this; colours from the palette are always multiples of 4, because the palette
// is stored in six bits.
struct Colour {
    int red, green, blue;  // 0-255
};

// Each palette entry is three 6-bit bytes, scaled by 4 to the 0-252 range: a stored 63 becomes
// 252.
Colour palette_colour(const Ttrlevel& level, uint8_t index) {
    const size_t i = index * 3u;
    return {level.palette[i] * 4, level.palette[i + 1] * 4, level.palette[i + 2] * 4};
}

// Each pixel is four bytes with blue first and red third; byte 3 is alpha, which the tests check
// separately.
Colour pixel32(const Ttrlevel& level, size_t pixel) {
    const uint8_t* p = level.textile32.data() + pixel * 4;
    return {p[2], p[1], p[0]};
}

TEST(SampleLevelTiles, EveryVersionHoldsEightTilesInTheFormsItStores) {
    for (const int32_t v : kAllVersions) {
        SCOPED_TRACE(v);
        const Ttrlevel& level = sample_level(v);
        EXPECT_EQ(level.num_textiles, kSampleTileCount);
        EXPECT_EQ(level.textile8_bytes, kSampleTileCount * kPixels);
        // The 8-bit tiles are stored only up to TR3 and the 16-bit tiles only from TR2 on, while
        // textile8_bytes still counts the 8-bit size in every version.
        EXPECT_EQ(level.textile8.size(), v <= kTR3 ? kSampleTileCount * kPixels : 0u);
        EXPECT_EQ(level.textile16.size(), v >= kTR2 ? kSampleTileCount * kPixels * 2 : 0u);
        if (v >= kTR4) {
            EXPECT_EQ(level.textile32.size(), kSampleTileCount * kPixels * 4);
            EXPECT_EQ(level.textile32_size, level.textile32.size());
            EXPECT_EQ(level.textile16_size, level.textile16.size());
            const size_t misc_tiles = v == kTR5 ? kSampleMiscTilesTR5 : kSampleMiscTilesTR4;
            EXPECT_EQ(level.misc_textile.size(), misc_tiles * kPixels * 4);
            EXPECT_EQ(level.misc_textile_size, level.misc_textile.size());
            // From TR4 on, the total splits into room, object and bump tiles.
            EXPECT_EQ(level.num_room_textiles + level.num_obj_textiles + level.num_bump_textiles,
                      level.num_textiles);
            EXPECT_EQ(level.num_room_textiles, kSampleRoomTiles);
        } else {
            EXPECT_TRUE(level.textile32.empty());
            EXPECT_TRUE(level.misc_textile.empty());
        }
    }
}

// As the games' own files: TR4 two misc tiles (sky, glyphs), TR5 a third (glows) after them.
TEST(SampleLevelTiles, Tr5CarriesTr4sTwoMiscTilesAndAThirdThatIsNotBlank) {
    const std::vector<uint8_t>& tr4 = sample_level(kTR4).misc_textile;
    const std::vector<uint8_t>& tr5 = sample_level(kTR5).misc_textile;
    ASSERT_EQ(tr4.size(), 2 * kPixels * 4);
    ASSERT_EQ(tr5.size(), 3 * kPixels * 4);
    // TR5's first two misc tiles are byte for byte TR4's two.
    EXPECT_TRUE(std::equal(tr4.begin(), tr4.end(), tr5.begin()));
    const std::vector<uint8_t> third(tr5.begin() + static_cast<long>(tr4.size()), tr5.end());
    // Counts bytes brighter than 128 over all four channels; more than a twentieth of them must be
    // lit for the tile to count as not blank.
    const size_t lit = static_cast<size_t>(
        std::count_if(third.begin(), third.end(), [](uint8_t b) { return b > 128; }));
    EXPECT_GT(lit, third.size() / 20);
    // Every fourth byte, starting at byte 3, is an alpha value, and each must be opaque.
    for (size_t i = 3; i < third.size(); i += 4)
        ASSERT_EQ(third[i], 255) << "alpha of pixel " << i / 4;
}

TEST(SampleLevelTiles, PaletteStaysInSixBitsAndKeepsIndexZeroBlackAndUnused) {
    const Ttrlevel& level = sample_level(kTR1);
    for (const uint8_t component : level.palette)
        ASSERT_LE(component, 63);
    // Index 0 is black, and the loop below shows that no 8-bit pixel uses it.
    EXPECT_EQ(level.palette[0] + level.palette[1] + level.palette[2], 0);
    for (const uint8_t index : level.textile8)
        ASSERT_NE(index, 0);
    for (const int32_t v : {kTR2, kTR3}) {
        const Ttrlevel& coloured = sample_level(v);
        for (int i = 0; i < 256; ++i) {
            const Colour c = palette_colour(coloured, static_cast<uint8_t>(i));
            // palette16 has four bytes per entry; shifting out the two low bits must give the
            // 6-bit palette value: palette 40 gives c.red 160, and any stored byte from 160 to 163
            // shifts to 40.
            const uint8_t* p16 = coloured.palette16.data() + i * 4;
            EXPECT_EQ(p16[0] >> 2, c.red / 4);
            EXPECT_EQ(p16[1] >> 2, c.green / 4);
            EXPECT_EQ(p16[2] >> 2, c.blue / 4);
        }
    }
}

// The 8-bit tiles of TR3 and the 16- and 32-bit tiles of TR4 are the same pictures.
TEST(SampleLevelTiles, EveryTileFormShowsTheSamePicture) {
    const Ttrlevel& tr3 = sample_level(kTR3);
    const Ttrlevel& tr4 = sample_level(kTR4);
    // The 16-bit tiles are the same in TR3 and TR4, so TR3's palette pictures can be checked
    // against TR4's 32-bit and 16-bit forms.
    ASSERT_EQ(tr3.textile16, tr4.textile16);
    for (size_t i = 0; i < kSampleTileCount * kPixels; ++i) {
        const Colour indexed = palette_colour(tr3, tr3.textile8[i]);
        const Colour full = pixel32(tr4, i);
        const auto p16 = load_le<uint16_t>(tr4.textile16.data() + i * 2);
        ASSERT_EQ(tr4.textile32[i * 4 + 3], 255) << i;
        // Every 16-bit pixel has bit 15 set.
        ASSERT_NE(p16 & 0x8000, 0) << i;
        // The 32-bit colour rounded down to a multiple of 4 is the palette colour: red 203 gives
        // 200, which is palette value 50 times 4.
        ASSERT_EQ(full.red / 4 * 4, indexed.red) << i;
        ASSERT_EQ(full.green / 4 * 4, indexed.green) << i;
        ASSERT_EQ(full.blue / 4 * 4, indexed.blue) << i;
        // The 16-bit word keeps the top five bits of each 8-bit channel, red in bits 10-14, green
        // in bits 5-9 and blue in bits 0-4: red 203 gives 25.
        ASSERT_EQ((p16 >> 10) & 31, full.red >> 3) << i;
        ASSERT_EQ((p16 >> 5) & 31, full.green >> 3) << i;
        ASSERT_EQ(p16 & 31, full.blue >> 3) << i;
    }
}

struct TileStatistics {
    std::array<double, 3> mean{};
    double luminance_spread = 0.0;  // standard deviation
};

// Sums each channel and a weighted luminance over one tile, then takes the population standard
// deviation as the square root of the mean square minus the squared mean.
TileStatistics statistics(const Ttrlevel& level, int tile) {
    TileStatistics s;
    double sum = 0.0, squares = 0.0;
    for (size_t i = 0; i < kPixels; ++i) {
        const Colour c = pixel32(level, tile * kPixels + i);
        s.mean[0] += c.red;
        s.mean[1] += c.green;
        s.mean[2] += c.blue;
        const double y = 0.3 * c.red + 0.59 * c.green + 0.11 * c.blue;
        sum += y;
        squares += y * y;
    }
    for (double& m : s.mean)
        m /= kPixels;
    const double mean = sum / kPixels;
    s.luminance_spread = std::sqrt(squares / kPixels - mean * mean);
    return s;
}

// Each tile's luminance must vary by more than 12, and every pair of tiles must differ by more
// than 30 in the summed absolute difference of their channel means.
TEST(SampleLevelTiles, TilePicturesAreClearlyDistinctAndNotFlat) {
    const Ttrlevel& level = sample_level(kTR4);
    std::array<TileStatistics, kSampleTileCount> tiles;
    for (int t = 0; t < kSampleTileCount; ++t) {
        tiles[static_cast<size_t>(t)] = statistics(level, t);
        EXPECT_GT(tiles[static_cast<size_t>(t)].luminance_spread, 12.0) << "tile " << t;
    }
    for (size_t a = 0; a < tiles.size(); ++a) {
        for (size_t b = a + 1; b < tiles.size(); ++b) {
            double distance = 0.0;
            for (size_t k = 0; k < 3; ++k)
                distance += std::abs(tiles[a].mean[k] - tiles[b].mean[k]);
            EXPECT_GT(distance, 30.0) << "tiles " << a << " and " << b;
        }
    }
}

// The light map is 32 rows of 256 palette indices: row 0 keeps each colour's brightness, and row
// 31 must come below half of it plus 8.
TEST(SampleLevelTiles, LightMapRowsDarkenTowardsTheLastRow) {
    const Ttrlevel& level = sample_level(kTR2);
    auto brightness = [&](uint8_t index) {
        const Colour c = palette_colour(level, index);
        return c.red + c.green + c.blue;
    };
    for (int i = 1; i < 256; ++i) {
        const auto index = static_cast<uint8_t>(i);
        EXPECT_EQ(brightness(level.light_map[static_cast<size_t>(i)]), brightness(index)) << i;
        EXPECT_LT(brightness(level.light_map[31 * 256 + static_cast<size_t>(i)]),
                  brightness(index) / 2 + 8)
            << i;
    }
    // Index 0 maps to index 0 in every row.
    for (int row = 0; row < 32; ++row)
        EXPECT_EQ(level.light_map[static_cast<size_t>(row * 256)], 0);
}

// The defaulted == compares width, height and the triangle flag together.
struct PanelSize {
    int width, height;
    bool triangle;
    bool operator==(const PanelSize&) const = default;
};

// Width and height as the texture panels measure them.
PanelSize panel_size(const tr_object_texture& t) {
    const auto& c = t.corners;
    const bool triangle = (c[3].x_pixel == 0 && c[3].y_pixel == 0) ||
                          (c[3].x_coordinate == 0 && c[3].y_coordinate == 0);
    return {std::abs(c[1].x_pixel - c[0].x_pixel) + 1, std::abs(c[2].y_pixel - c[1].y_pixel) + 1,
            triangle};
}

// For triangle slots only the flag is compared, since their width and height are not checked; the
// low 12 bits of tile must name the tile the slot belongs to.
TEST(SampleLevelObjectTextures, QuadsOfTheFourPanelSizesAndTrianglesSitWhereListed) {
    const Ttrlevel& level = sample_level(kTR1);
    ASSERT_EQ(level.num_object_textures, kSampleObjectTextureCount);
    for (int i = 0; i < kQuad64Count; ++i)
        EXPECT_EQ(panel_size(level.object_textures[static_cast<size_t>(i)]),
                  (PanelSize{64, 64, false}))
            << i;
    const PanelSize slots[kSmallTexturesPerTile] = {{64, 48, false}, {64, 32, false},
                                                    {64, 16, false}, {64, 16, false},
                                                    {64, 64, true},  {64, 64, true}};
    for (int tile = 0; tile < kSampleTileCount; ++tile) {
        for (int slot = 0; slot < kSmallTexturesPerTile; ++slot) {
            const auto& t = level.object_textures[static_cast<size_t>(small_texture(tile, slot))];
            EXPECT_EQ(panel_size(t).triangle, slots[slot].triangle) << tile << "/" << slot;
            if (!slots[slot].triangle) {
                EXPECT_EQ(panel_size(t), slots[slot]) << tile << "/" << slot;
            }
            EXPECT_EQ(t.tile & 0x0FFF, tile);
        }
    }
}

TEST(SampleLevelObjectTextures, CornersUseTheEndBytesAndStayInsideTheirTiles) {
    const Ttrlevel& level = sample_level(kTR5);
    for (size_t i = 0; i < level.object_textures.size(); ++i) {
        SCOPED_TRACE(i);
        const tr_object_texture& t = level.object_textures[i];
        EXPECT_LT(t.tile & 0x0FFF, level.num_textiles);
        const int corners = panel_size(t).triangle ? 3 : 4;
        // Start from the widest opposite values, so that any corner at either end narrows them.
        int low_x = 255, high_x = 0;
        for (int k = 0; k < corners; ++k) {
            const tr_texture_corner& c = t.corners[static_cast<size_t>(k)];
            // Each corner's coordinate byte must be 1 for the low end or 255 for the high end.
            EXPECT_TRUE(c.x_coordinate == 1 || c.x_coordinate == 255);
            EXPECT_TRUE(c.y_coordinate == 1 || c.y_coordinate == 255);
            if (c.x_coordinate == 1) low_x = std::min<int>(low_x, c.x_pixel);
            if (c.x_coordinate == 255) high_x = std::max<int>(high_x, c.x_pixel);
        }
        EXPECT_EQ(high_x - low_x, 63);  // every sample texture is 64 pixels wide
        if (corners == 3) {
            const tr_texture_corner& fourth = t.corners[3];
            // A triangle's unused fourth corner must be all zero.
            EXPECT_EQ(fourth.x_coordinate | fourth.x_pixel | fourth.y_coordinate | fourth.y_pixel,
                      0);
        }
    }
}

TEST(SampleLevelObjectTextures, MirroredTexturesStartAtTheHighEnd) {
    const Ttrlevel& level = sample_level(kTR2);
    for (int tile = 0; tile < kSampleTileCount; ++tile) {
        for (int k = 0; k < kQuads64PerTile; ++k) {
            const auto& first =
                level.object_textures[static_cast<size_t>(quad64_texture(tile, k))].corners[0];
            // The first corner starts at the high end of x exactly when the quad is mirrored left
            // to right, and at the high end of y exactly when it is mirrored top to bottom.
            EXPECT_EQ(first.x_coordinate == 255, quad64_mirrored_left_right(k)) << tile << "/" << k;
            EXPECT_EQ(first.y_coordinate == 255, quad64_mirrored_top_bottom(tile, k))
                << tile << "/" << k;
        }
        const auto& mirrored =
            level.object_textures[static_cast<size_t>(small_texture(tile, kSlot64x16Mirrored))];
        EXPECT_EQ(mirrored.corners[0].x_coordinate, 255);
        const auto& plain =
            level.object_textures[static_cast<size_t>(small_texture(tile, kSlot64x16))];
        EXPECT_EQ(plain.corners[0].x_coordinate, 1);
    }
    int mirrored_64 = 0;
    // Across the first 40 object textures exactly five start at the high end of x.
    for (int i = 0; i < 40; ++i)
        mirrored_64 += level.object_textures[static_cast<size_t>(i)].corners[0].x_coordinate == 255;
    EXPECT_EQ(mirrored_64, 5);  // texture 7 of the first five tiles
}

TEST(SampleLevelObjectTextures, EveryVersionSharesTheSameTextureLayout) {
    const auto& reference = sample_level(kTR1).object_textures;
    for (const int32_t v : kAllVersions) {
        SCOPED_TRACE(v);
        const auto& textures = sample_level(v).object_textures;
        ASSERT_EQ(textures.size(), reference.size());
        for (size_t i = 0; i < textures.size(); ++i)
            EXPECT_EQ(std::memcmp(&textures[i], &reference[i], sizeof textures[i]), 0) << i;
    }
}

// The list is word 0 for the range count, then for each range its length minus one followed by
// that many consecutive texture numbers, all on the water tile; a stored 3 gives four textures.
TEST(SampleLevelAnimatedTextures, TwoRangesOfWaterTexturesFillTheWholeList) {
    for (const int32_t v : kAllVersions) {
        SCOPED_TRACE(v);
        const Ttrlevel& level = sample_level(v);
        const std::vector<uint16_t>& words = level.animated_textures;
        ASSERT_EQ(static_cast<int32_t>(words.size()), level.num_animated_textures);
        ASSERT_FALSE(words.empty());
        EXPECT_EQ(words[0], kAnimatedRangeCount);
        size_t at = 1;
        for (int r = 0; r < words[0]; ++r) {
            ASSERT_LT(at, words.size());
            const int count = words[at++] + 1;
            EXPECT_EQ(count, kAnimatedLength[r]);
            for (int i = 0; i < count; ++i) {
                ASSERT_LT(at, words.size());
                EXPECT_EQ(words[at], kAnimatedFirst[r] + i);
                EXPECT_EQ(level.object_textures[words[at]].tile, kWaterTile);
                ++at;
            }
        }
        // The ranges must use up the whole list with no words left over.
        EXPECT_EQ(at, words.size());
    }
}

}  // namespace
}  // namespace rw::samples::test
