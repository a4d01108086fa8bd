/*
 * Checks the bundled sample level files against the generator. sample_level gives the generated
 * Ttrlevel for a game version, fill_sample_level builds a new one, and load_level and
 * save_level_to_bytes read and write the files. Each file must load back to the generated tables,
 * save back to its exact bytes and equal what the generator makes now. The rest of the tests look
 * at raw bytes: each format's header, the object-texture marker, the misc tile chunk and the
 * closing bytes. ByteBuilder lays out the expected little-endian bytes, and prefix and suffix cut
 * the ends of a file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "byte_builder.h"
#include "levelfile/level_file.h"
#include "levelfile/little_endian.h"
#include "sample_cache.h"
#include "temp_dir.h"

namespace rw::samples::test {
namespace {

using rw::test::ByteBuilder;
using rw::test::read_file;

std::string bundled(std::string_view name) {
    return std::string(RW_SAMPLES_DIR) + "/" + std::string(name);
}

// n is clamped to the size of the file, so a short file compares unequal instead of reading past
// its end. suffix clamps the same way.
std::vector<uint8_t> prefix(const std::vector<uint8_t>& bytes, size_t n) {
    return {bytes.begin(), bytes.begin() + static_cast<long>(std::min(n, bytes.size()))};
}

std::vector<uint8_t> suffix(const std::vector<uint8_t>& bytes, size_t n) {
    return {bytes.end() - static_cast<long>(std::min(n, bytes.size())), bytes.end()};
}

TEST(BundledSampleLevels, EveryFileLoadsBackAsItsGameVersionWithTheSampleContent) {
    // kSampleLevelFiles pairs each bundled file name with the game version it must load as.
    for (const SampleLevelFile& f : kSampleLevelFiles) {
        SCOPED_TRACE(f.file_name);
        auto loaded = std::make_unique<Ttrlevel>();
        std::string refusal;
        ASSERT_EQ(load_level(*loaded, bundled(f.file_name), &refusal), kLoadOk) << refusal;
        const Ttrlevel& made = sample_level(f.game_version);
        EXPECT_EQ(loaded->game_version, f.game_version);
        EXPECT_EQ(loaded->num_textiles, kSampleTileCount);
        EXPECT_EQ(loaded->num_rooms, kSampleRoomCount);
        EXPECT_EQ(loaded->num_object_textures, kSampleObjectTextureCount);
        EXPECT_EQ(loaded->num_static_meshes, kSampleStaticMeshCount);
        EXPECT_EQ(loaded->num_mesh_pointers, kSampleMeshCount);
        EXPECT_EQ(loaded->num_boxes, kSampleBoxCount);
        EXPECT_EQ(loaded->num_items, 1);
        // Whole tables are compared with the generator's level, so the reader and the file must
        // both agree with it byte for byte.
        EXPECT_EQ(loaded->mesh_data, made.mesh_data);
        EXPECT_EQ(loaded->floor_data, made.floor_data);
        EXPECT_EQ(loaded->animated_textures, made.animated_textures);
        EXPECT_EQ(loaded->textile8, made.textile8);
        EXPECT_EQ(loaded->textile16, made.textile16);
        EXPECT_EQ(loaded->textile32, made.textile32);
        EXPECT_EQ(loaded->misc_textile, made.misc_textile);
        EXPECT_EQ(loaded->samples, made.samples);
        EXPECT_EQ(loaded->num_moveables, kSampleMoveableCount);
        // TR5 keeps its moveable records in moveables5 and the other versions keep them in
        // moveables, the same split moveable_at uses.
        if (f.game_version == kTR5) {
            EXPECT_EQ(loaded->moveables5, made.moveables5);
        } else {
            EXPECT_EQ(loaded->moveables, made.moveables);
        }
        // Both animation tables are compared for every version, so the table a version does not
        // use must stay equal too, empty or not.
        EXPECT_EQ(loaded->animations, made.animations);
        EXPECT_EQ(loaded->animations4, made.animations4);
        EXPECT_EQ(loaded->state_changes, made.state_changes);
        EXPECT_EQ(loaded->anim_dispatches, made.anim_dispatches);
        EXPECT_EQ(loaded->mesh_hierarchy, made.mesh_hierarchy);
        EXPECT_EQ(loaded->frames, made.frames);
        for (size_t r = 0; r < made.rooms.size(); ++r) {
            EXPECT_EQ(loaded->rooms[r].num_vertices, made.rooms[r].num_vertices);
            EXPECT_EQ(loaded->rooms[r].num_rectangles, made.rooms[r].num_rectangles);
            EXPECT_EQ(loaded->rooms[r].num_portals, made.rooms[r].num_portals);
            EXPECT_EQ(loaded->rooms[r].is_water(), made.rooms[r].is_water());
        }
    }
}

TEST(BundledSampleLevels, LoadingAndSavingAFileGivesItsBytesBack) {
    for (const SampleLevelFile& f : kSampleLevelFiles) {
        SCOPED_TRACE(f.file_name);
        const std::vector<uint8_t> original = read_file(bundled(f.file_name));
        auto level = std::make_unique<Ttrlevel>();
        ASSERT_EQ(load_level(*level, bundled(f.file_name)), kLoadOk);
        std::vector<uint8_t> written;
        // The file name is passed along with the level. On a mismatch only the two sizes are
        // printed, because dumping the bytes would be too large.
        ASSERT_EQ(save_level_to_bytes(*level, std::string(f.file_name), written), kSaveOk);
        EXPECT_TRUE(written == original) << written.size() << " bytes against " << original.size();
    }
}

// The files in the build tree are what the generator makes now, so they are never stale.
TEST(BundledSampleLevels, FilesHoldExactlyWhatTheGeneratorMakes) {
    for (const SampleLevelFile& f : kSampleLevelFiles) {
        SCOPED_TRACE(f.file_name);
        auto level = std::make_unique<Ttrlevel>();
        // fill_sample_level builds a new level rather than reusing the one sample_level returns.
        fill_sample_level(*level, f.game_version);
        std::vector<uint8_t> made;
        ASSERT_EQ(save_level_to_bytes(*level, std::string(f.file_name), made), kSaveOk);
        EXPECT_TRUE(made == read_file(bundled(f.file_name)));
    }
}

TEST(BundledSampleLevels, ClassicFilesStartWithTheirVersionWordAndTiles) {
    const std::vector<uint8_t> phd = read_file(bundled("sample.phd"));
    // The TR1 file holds its version word and the tile count as two 32-bit words, and the 8-bit
    // tiles follow directly from byte 8.
    const auto tr1_start = ByteBuilder().u32(0x20).u32(kSampleTileCount).take();
    EXPECT_EQ(prefix(phd, tr1_start.size()), tr1_start);
    const std::vector<uint8_t>& tiles = sample_level(kTR1).textile8;
    EXPECT_EQ(prefix(std::vector<uint8_t>(phd.begin() + 8, phd.end()), tiles.size()), tiles);

    const Ttrlevel& tr3 = sample_level(kTR3);
    // The TR3 file puts both palettes between the version word and the tile count.
    const auto tr3_start = ByteBuilder()
                               .u32(0xFF180038)
                               .raw(tr3.palette.data(), tr3.palette.size())
                               .raw(tr3.palette16.data(), tr3.palette16.size())
                               .u32(kSampleTileCount)
                               .take();
    EXPECT_EQ(prefix(read_file(bundled("sample_tr3.tr2")), tr3_start.size()), tr3_start);
    // The .tr2 and .trg samples share the same first four bytes. sample_tr3.tr2 does not, so its
    // extension alone does not decide its version.
    const auto tr2_start = ByteBuilder().u32(0x2D).take();
    EXPECT_EQ(prefix(read_file(bundled("sample.tr2")), 4), tr2_start);
    EXPECT_EQ(prefix(read_file(bundled("sample.trg")), 4), tr2_start);
}

// TR4: a count of animated-texture UV ranges (none) and "TEX"; TR5 one more zero byte.
TEST(BundledSampleLevels, PackedFilesMarkTheirObjectTexturesAsTheGamesDo) {
    const struct {
        const char* file;
        std::vector<uint8_t> marker;
    } cases[] = {{"sample.tr4", {0x00, 0x54, 0x45, 0x58}},
                 {"sample.trc", {0x00, 0x54, 0x45, 0x58, 0x00}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        auto level = std::make_unique<Ttrlevel>();
        ASSERT_EQ(load_level(*level, bundled(c.file)), kLoadOk);
        // Only the first marker.size() bytes of tex_marker are compared: four for TR4 and five for
        // TR5.
        EXPECT_EQ(
            std::vector<uint8_t>(level->tex_marker.begin(),
                                 level->tex_marker.begin() + static_cast<long>(c.marker.size())),
            c.marker);
    }
    // The TR5 level data is stored plain: the marker stands right after the animated textures.
    const Ttrlevel& tr5 = sample_level(kTR5);
    // Builds the expected bytes: the animated-texture count, each 16-bit word, a zero byte, "TEX",
    // a zero byte and the object texture count. It then searches for them anywhere in the file,
    // because the test does not work out their offset.
    ByteBuilder run;
    run.u32(static_cast<uint32_t>(tr5.num_animated_textures));
    for (const uint16_t w : tr5.animated_textures)
        run.u16(w);
    run.u8(0).text("TEX").u8(0).u32(kSampleObjectTextureCount);
    const std::vector<uint8_t> file = read_file(bundled("sample.trc"));
    const std::vector<uint8_t>& expected = run.data();
    EXPECT_NE(std::search(file.begin(), file.end(), expected.begin(), expected.end()), file.end());
}

// The misc chunk follows the 32-bit and 16-bit tile chunks: two tiles for TR4, three for TR5.
TEST(BundledSampleLevels, MiscChunkHoldsTwoTilesInTr4AndThreeInTr5) {
    for (const auto& [file, tiles] : {std::pair{"sample.tr4", 2u}, std::pair{"sample.trc", 3u}}) {
        SCOPED_TRACE(file);
        const std::vector<uint8_t> bytes = read_file(bundled(file));
        size_t at = 10;  // after the version word and the three tile counts
        for (int chunk = 0; chunk < 2; ++chunk)
            at += 8 + load_le<uint32_t>(bytes.data() + at + 4);  // lengths, then packed bytes
        // Guards the two 32-bit reads at at and at+4 before they touch the file.
        ASSERT_LE(at + 8, bytes.size());
        // The misc chunk's unpacked size is tiles times 256*256*4, so 2 tiles give 524288 bytes
        // and 3 tiles give 786432.
        EXPECT_EQ(load_le<uint32_t>(bytes.data() + at), tiles * 256 * 256 * 4);
        auto level = std::make_unique<Ttrlevel>();
        ASSERT_EQ(load_level(*level, bundled(file)), kLoadOk);
        EXPECT_EQ(level->misc_textile.size(), tiles * 256 * 256 * 4);
    }
}

TEST(BundledSampleLevels, PackedFilesCountTheirTilesAndLengthsInTheHeader) {
    for (const char* name : {"sample.tr4", "sample.trc"}) {
        SCOPED_TRACE(name);
        // Both packed files open with the same version word, followed by the room and object tile
        // counts as 16-bit values, a zero, and then the unpacked size of the 32-bit tiles at
        // 262144 bytes per tile.
        const auto header = ByteBuilder()
                                .u32(0x00345254)
                                .u16(kSampleRoomTiles)
                                .u16(kSampleObjectTiles)
                                .u16(0)
                                .u32(kSampleTileCount * 262144)
                                .take();
        EXPECT_EQ(prefix(read_file(bundled(name)), header.size()), header);
    }
    // The TR4 file ends with a 32-bit zero.
    const auto tr4_end = ByteBuilder().u32(0).take();
    EXPECT_EQ(suffix(read_file(bundled("sample.tr4")), 4), tr4_end);
    // The TR5 level data ends with four filler bytes; the sample block adds two more and an
    // empty sample table.
    const auto tr5_end = ByteBuilder().fill(6, 0xCD).u32(0).take();
    EXPECT_EQ(suffix(read_file(bundled("sample.trc")), tr5_end.size()), tr5_end);
}

}  // namespace
}  // namespace rw::samples::test
