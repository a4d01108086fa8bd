/*
 * Tests how loading and saving refuse bad input. Each test builds a fixture file with level_file,
 * damages it at a known place or spoils a loaded level's fields, and then checks the return code,
 * the refusal message's prefix and subject, and that no file was written and no level stays
 * loaded. Broken compressed streams are reported by throwing CompressionError, and a save into a
 * missing folder throws FileError; both carry the path. with_texture_chunks rebuilds a packed file
 * with chosen chunks, garbage_stream makes zlib-headed junk, and peak_memory_kb lets a test show
 * that huge claimed sizes were never allocated.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <zlib.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

#include "level_cases.h"
#include "level_fixture.h"
#include "levelfile/errors.h"
#include "levelfile/level_file.h"
#include "temp_dir.h"

namespace rw {
namespace {

using test::fixture_level;
using test::fixture_room;
using test::level_file;

// The default fixture plan with only its version changed.
std::vector<uint8_t> fixture(int32_t version) {
    fixture_level plan;
    plan.version = version;
    return level_file(plan);
}

// The file name listed for a version in kVersionCases, or an empty string if it has none. load
// passes this name as the path, and exceptions report it back.
const char* name_of(int32_t version) {
    for (const auto& c : test::kVersionCases) {
        if (c.version == version) return c.file_name;
    }
    return "";
}

// Loads from memory under the version's file name; refusal receives the message only when a string
// is given.
int load(Ttrlevel& level, int32_t version, const std::vector<uint8_t>& bytes,
         std::string* refusal = nullptr) {
    return load_level_from_bytes(level, name_of(version), bytes.data(), bytes.size(), refusal);
}

// Where the level data of a code 6-7 file begins, and where the samples begin.
size_t packed_rest_start(const std::vector<uint8_t>& file, int32_t version) {
    // `rest` is whatever split_packed_file leaves after the chunks, so its offset is the file size
    // less its length.
    return file.size() - test::split_packed_file(file, version == kTR4).rest.size();
}

// The buffer starts at compressBound's worst case; compress2 writes the real length back through
// n, and the buffer is then shrunk to it.
std::vector<uint8_t> deflated(const std::vector<uint8_t>& data) {
    uLongf n = compressBound(static_cast<uLong>(data.size()));
    std::vector<uint8_t> out(n);
    EXPECT_EQ(compress2(out.data(), &n, data.data(), static_cast<uLong>(data.size()), 9), Z_OK);
    out.resize(n);
    return out;
}

// A zlib header followed by bytes that are no deflate stream.
std::vector<uint8_t> garbage_stream(size_t n, uint32_t seed) {
    std::vector<uint8_t> bytes = {0x78, 0xDA};
    for (size_t i = 2; i < n; ++i) {
        // A linear congruential step in which each output byte is the top byte of the new state,
        // so the same seed always yields the same stream.
        seed = seed * 1664525u + 1013904223u;
        bytes.push_back(static_cast<uint8_t>(seed >> 24));
    }
    return bytes;
}

// A stored chunk: the unpacked length it claims and its zlib stream.
struct stored_chunk_bytes {
    // Written ahead of the stream as its unpacked length, and free to disagree with what the
    // stream actually inflates to.
    uint32_t claimed;
    std::vector<uint8_t> stream;
};

// The fixture file of code 6 or 7 with its tile counts and texture chunks replaced, and for
// code 6 its level data chunk when one is given; the rest stays as it is.
std::vector<uint8_t> with_texture_chunks(int32_t version, uint16_t room_tiles,
                                         const std::array<stored_chunk_bytes, 3>& chunks,
                                         std::optional<stored_chunk_bytes> level_data = {}) {
    // Passing true selects the kTR4 layout, whose chunks include a fourth level data chunk.
    const auto parts = test::split_packed_file(fixture(version), version == kTR4);
    test::ByteBuilder b;
    // Keeps the first four bytes of the head, then writes three 16-bit tile counts. The chunks
    // therefore start at offset 10, and each is led by 8 bytes of claimed and stored length.
    b.raw(parts.head.data(), 4).u16(room_tiles).u16(0).u16(0);
    // With no replacement given, the kTR4 file re-deflates its own level data chunk so only the
    // texture chunks differ.
    if (version == kTR4 && !level_data) {
        level_data = {static_cast<uint32_t>(parts.chunks[3].size()), deflated(parts.chunks[3])};
    }
    for (const auto& c : chunks)
        b.u32(c.claimed).u32(static_cast<uint32_t>(c.stream.size())).bytes(c.stream);
    if (version == kTR4) {
        b.u32(level_data->claimed)
            .u32(static_cast<uint32_t>(level_data->stream.size()))
            .bytes(level_data->stream);
    }
    // The samples that follow the chunks are appended unchanged.
    return b.bytes(parts.rest).take();
}

// The most memory this process has held at once, in kilobytes.
long peak_memory_kb() {
    // ru_maxrss is a high-water mark, so a difference across a call shows only growth beyond the
    // earlier peak.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A fresh instance has nothing loaded, so saving must refuse before any file is created.
TEST(LevelRefusals, WritingAnInstanceThatNeverLoadedALevelTouchesNoFile) {
    test::TempDir dir;
    auto level = std::make_unique<Ttrlevel>();
    std::string refusal;
    EXPECT_EQ(save_level(*level, dir.path("x.phd"), &refusal), kSaveNothingLoaded);
    EXPECT_EQ(refusal, kSaveNothingLoadedMessage);
    EXPECT_FALSE(std::filesystem::exists(dir.path("x.phd")));
}

// Each case loads the kTR1 fixture and spoils one count so it disagrees with its table, its
// capacity or another part. Saving must then refuse with a message that starts with
// kSaveInconsistentMessage, names the spoiled part, and leaves no file behind.
TEST(LevelRefusals, LevelWhoseCountsDisagreeWithItsTablesIsNotWritten) {
    struct Case {
        const char* fault;
        std::function<void(Ttrlevel&)> spoil;
        const char* reason;
    };
    const Case cases[] = {
        {"item_count_beyond_its_table", [](Ttrlevel& l) { l.num_items = 5; }, "items"},
        {"room_vertex_count_over_capacity",
         [](Ttrlevel& l) { l.rooms[1].num_vertices = kRoomMaxVertices + 1; }, "room 1: vertices"},
        {"sector_grid_over_32_columns", [](Ttrlevel& l) { l.rooms[0].num_x_sectors = 33; },
         "room 0: sector columns"},
        {"zone_shorter_than_the_boxes", [](Ttrlevel& l) { l.zones[kZoneFly].resize(1); }, "zones"},
        {"texture_bytes_not_matching_the_tiles", [](Ttrlevel& l) { l.textile8_bytes = 100; },
         "texture tiles"},
        {"samples_beyond_their_block", [](Ttrlevel& l) { l.samples_size = 1000; }, "samples"},
    };
    test::TempDir dir;
    const auto bytes = fixture(kTR1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        auto level = std::make_unique<Ttrlevel>();
        ASSERT_EQ(load(*level, kTR1, bytes), kLoadOk);
        c.spoil(*level);
        std::string refusal;
        EXPECT_EQ(save_level(*level, dir.path("out.phd"), &refusal), kSaveInconsistent);
        EXPECT_NE(refusal.find(c.reason), std::string::npos) << refusal;
        // rfind from position 0 can only match at the start, so this checks a prefix.
        EXPECT_EQ(refusal.rfind(kSaveInconsistentMessage, 0), 0u) << refusal;
        EXPECT_FALSE(std::filesystem::exists(dir.path("out.phd")));
    }
}

// Called without a refusal string, the failure must surface as a FileError that carries the exact
// path.
TEST(LevelRefusals, SaveIntoAFolderThatDoesNotExistRaisesWithThePath) {
    test::TempDir dir;
    const auto bytes = fixture(kTR1);
    auto level = std::make_unique<Ttrlevel>();
    ASSERT_EQ(load(*level, kTR1, bytes), kLoadOk);
    const std::string path = dir.path("no/such/folder/out.phd");
    try {
        save_level(*level, path);
        ADD_FAILURE() << "no error raised";
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), path);
    }
}

// A directory with a level's name also counts as no file. Four bytes that are no known version
// word, and a two-byte input too short to hold one, both give kLoadUnknownVersion.
TEST(LevelRefusals, MissingFileAndUnknownVersionWordHaveTheirOwnResults) {
    test::TempDir dir;
    auto level = std::make_unique<Ttrlevel>();
    std::string refusal;
    EXPECT_EQ(load_level(*level, dir.path("none.phd"), &refusal), kLoadNoFile);
    EXPECT_EQ(refusal, kLoadNoFileMessage);
    std::filesystem::create_directory(dir.path("folder.phd"));
    EXPECT_EQ(load_level(*level, dir.path("folder.phd")), kLoadNoFile);

    // Set beforehand so the test can see the refusal reset it to 0.
    level->version_word = 0x20;
    const std::vector<uint8_t> unknown = {0x21, 0, 0, 0, 1, 2, 3, 4};
    EXPECT_EQ(load(*level, kTR1, unknown, &refusal), kLoadUnknownVersion);
    EXPECT_EQ(refusal, kLoadUnknownVersionMessage);
    EXPECT_EQ(level->version_word, 0u);
    const std::vector<uint8_t> short_word = {0x20, 0};
    EXPECT_EQ(load(*level, kTR1, short_word), kLoadUnknownVersion);
}

// After a good load, each kind of failed reload must empty the instance completely. Repeating the
// same failure runs the reset on an already empty instance. Saving then refuses, and a good load
// afterwards must still succeed.
TEST(LevelRefusals, FailedReloadLeavesNoLevelToWriteWhateverTheFailure) {
    test::TempDir dir;
    const auto good = fixture(kTR4);
    auto damaged = good;
    damaged.resize(200);
    // Five bytes whose first four are not a known version word.
    test::write_file(dir.path("bad.tr4"), {0x11, 0x22, 0x33, 0x44, 0x55});
    struct Case {
        const char* failure;
        std::function<int(Ttrlevel&)> reload;
        int expected;
    };
    const Case cases[] = {
        {"missing file", [&](Ttrlevel& l) { return load_level(l, dir.path("none.tr4")); },
         kLoadNoFile},
        {"unknown version word", [&](Ttrlevel& l) { return load_level(l, dir.path("bad.tr4")); },
         kLoadUnknownVersion},
        {"damaged file", [&](Ttrlevel& l) { return load(l, kTR4, damaged); }, kLoadDamaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failure);
        auto level = std::make_unique<Ttrlevel>();
        ASSERT_EQ(load(*level, kTR4, good), kLoadOk);
        EXPECT_EQ(c.reload(*level), c.expected);
        EXPECT_FALSE(level->is_loaded());
        EXPECT_EQ(level->num_rooms, 0);  // nothing of the old level or of the damaged one
        EXPECT_EQ(level->num_items, 0);
        EXPECT_TRUE(level->textile32.empty());
        EXPECT_EQ(c.reload(*level), c.expected);  // the blocks are not released a second time
        EXPECT_EQ(save_level(*level, dir.path("out.tr4")), kSaveNothingLoaded);
        EXPECT_FALSE(std::filesystem::exists(dir.path("out.tr4")));
        ASSERT_EQ(load(*level, kTR4, good), kLoadOk);  // the instance stays usable
    }
}

// Where the texture tiles end, in a fixture of one tile.
size_t tiles_end(const std::vector<uint8_t>& file, int32_t version) {
    // For the packed versions, the tiles end where the samples begin.
    if (version >= kTR4) return packed_rest_start(file, version);
    // With one tile, this is 4 + 768 + 1024 + 4 + 65536 + 131072 = 198408 for kTR2 and kTR3, and 4
    // + 4 + 65536 = 65544 for kTR1.
    return 4 + (version >= kTR2 ? 768 + 1024 + 4 + 65536 + 131072 : 4 + 65536);
}

// Cuts step 4999 bytes through the tile data and then every 3 bytes, so the level data after the
// tiles is cut at many more places. Every cut must give kLoadDamaged with the damaged-message
// prefix. Cuts start at 4 because a shorter input is reported as an unknown version instead.
TEST(LevelRefusals, FileCutShortAnywhereInItsLevelDataIsRefused) {
    for (const auto& [version, name] : test::kVersionCases) {
        SCOPED_TRACE(name);
        fixture_level plan;
        plan.version = version;
        const auto bytes = level_file(plan);
        // Codes 6-7 keep whatever follows the level data as samples, so a cut there is no damage.
        const size_t end =
            version >= kTR4 ? bytes.size() - static_cast<size_t>(plan.samples) : bytes.size();
        const size_t fine_from = tiles_end(bytes, version);
        auto level = std::make_unique<Ttrlevel>();
        for (size_t cut = 4; cut < end; cut += cut < fine_from ? 4999 : 3) {
            std::string refusal;
            ASSERT_EQ(load_level_from_bytes(*level, name, bytes.data(), cut, &refusal),
                      kLoadDamaged)
                << "cut at " << cut;
            ASSERT_EQ(refusal.rfind(kLoadDamagedMessage, 0), 0u) << refusal;
        }
    }
}

// Each case adds one room with a single count just over its capacity, in a file where all its
// bytes are present. The refusal must name room 2, the index the pushed room is expected to take.
// kTR5 skips the sprite case.
TEST(LevelRefusals, RoomCountsOverTheRoomCapacitiesAreRefusedEvenWhenTheBytesArePresent) {
    struct Case {
        const char* fault;
        fixture_room room;
    };
    // Builds a default fixture_room and applies one change to it.
    auto with = [](auto change) {
        fixture_room r;
        change(r);
        return r;
    };
    const Case cases[] = {
        {"vertex_count_over_capacity", with([](auto& r) { r.vertices = 1501; })},
        {"rectangle_count_over_capacity", with([](auto& r) { r.rectangles = 2001; })},
        {"triangle_count_over_capacity", with([](auto& r) { r.triangles = 1251; })},
        {"sprite_count_over_capacity", with([](auto& r) { r.sprites = 51; })},
        {"portal_count_over_capacity", with([](auto& r) { r.portals = 21; })},
        {"sector_rows_over_32", with([](auto& r) { r.z_sectors = 33; })},
        {"sector_columns_over_32", with([](auto& r) { r.x_sectors = 33; })},
        {"light_count_over_capacity", with([](auto& r) { r.lights = 51; })},
        {"static_count_over_capacity", with([](auto& r) { r.statics = 51; })},
    };
    for (const auto& [version, name] : test::kVersionCases) {
        for (const auto& c : cases) {
            if (version == kTR5 && std::string(c.fault) == "sprite_count_over_capacity") continue;
            SCOPED_TRACE(std::string(name) + " " + c.fault);
            fixture_level plan;
            plan.version = version;
            plan.rooms.push_back(c.room);
            auto level = std::make_unique<Ttrlevel>();
            std::string refusal;
            EXPECT_EQ(load(*level, version, level_file(plan), &refusal), kLoadDamaged);
            EXPECT_NE(refusal.find("room 2"), std::string::npos) << refusal;
        }
    }
}

// Each case overwrites one little-endian count of width bytes (4 unless given) in a valid fixture
// with a value the remaining bytes or the capacity cannot hold. The refusal must name that field.
// For example, 0x1234 written over 2 bytes is reported as count 4660, and 0x2000 as 8192.
TEST(LevelRefusals, CountsAskingForMoreBytesThanRemainAreRefusedBeforeAnythingIsSized) {
    struct Case {
        const char* fault;
        int32_t version;
        std::function<size_t(const std::vector<uint8_t>&)> at;  // where the count lies
        uint32_t value;
        const char* reason;  // what the refusal names
        int width = 4;
    };
    // 65544 bytes: the offset that tiles_end gives for the one-tile kTR1 fixture.
    const size_t tr1_rooms = 4 + 4 + 65536;
    const Case cases[] = {
        {"sample_index_count_beyond_file", kTR1, [](const auto& b) { return b.size() - 12; },
         0x7FFFFFFF, "sample indices"},
        {"room_count_over_capacity", kTR1, [&](const auto&) { return tr1_rooms + 4; }, 0x1234,
         "rooms: count 4660", 2},
        {"texture_tile_count_beyond_file", kTR3, [](const auto&) { return 4 + 768 + 1024; },
         0x10000, "texture tiles"},
        {"tr4_chunk_length_beyond_file", kTR4, [](const auto&) { return 10 + 4; }, 0xFFFFFF00,
         "32-bit texture chunk"},
        {"tr5_level_length_beyond_file", kTR5,
         [](const auto& b) { return packed_rest_start(b, kTR5) + 32; }, 0x40000000,
         "level data length"},
        {"tr5_room_data_size_beyond_file", kTR5,
         [](const auto& b) { return packed_rest_start(b, kTR5) + 48 + 4; }, 0x40000000,
         "room 0: room data size"},
        {"tr5_room_count_over_capacity", kTR5,
         [](const auto& b) { return packed_rest_start(b, kTR5) + 44; }, 0x2000,
         "rooms: count 8192"},
        {"tr5_layer_count_over_capacity", kTR5,
         [](const auto& b) { return packed_rest_start(b, kTR5) + 48 + 176; }, 0x10000,
         "room 0: layers"},
        {"tr5_record_count_beyond_room", kTR5,
         [](const auto& b) { return packed_rest_start(b, kTR5) + 48 + 164; }, 0x7FFFFFFF,
         "room 0: room records"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        auto bytes = fixture(c.version);
        const size_t at = c.at(bytes);
        for (int i = 0; i < c.width; ++i)
            bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(c.value >> (8 * i));
        auto level = std::make_unique<Ttrlevel>();
        std::string refusal;
        EXPECT_EQ(load(*level, c.version, bytes, &refusal), kLoadDamaged);
        EXPECT_NE(refusal.find(c.reason), std::string::npos) << refusal;
    }
}

// Each chunk claims 2 GiB but holds only 2 << 20 = 2097152 bytes of junk. Loading must throw a
// CompressionError naming the file, leave nothing loaded, and raise peak memory by less than 256 ×
// 1024 KB, which shows the claimed sizes were not reserved.
TEST(LevelRefusals, ChunksOfGarbageThatClaimGigabytesAreRefusedWithoutTakingThem) {
    constexpr uint32_t kTwoGigabytes = 0x80000000u;
    for (int32_t version : {kTR4, kTR5}) {
        SCOPED_TRACE(version);
        // Every chunk, the level data chunk of code 6 too.
        const auto bytes = with_texture_chunks(version, 8,
                                               {{{kTwoGigabytes, garbage_stream(2 << 20, 1)},
                                                 {kTwoGigabytes, garbage_stream(2 << 20, 2)},
                                                 {kTwoGigabytes, garbage_stream(2 << 20, 3)}}},
                                               {{kTwoGigabytes, garbage_stream(2 << 20, 4)}});
        const long before = peak_memory_kb();
        auto level = std::make_unique<Ttrlevel>();
        try {
            load(*level, version, bytes);
            ADD_FAILURE() << "accepted";
        } catch (const CompressionError& e) {
            EXPECT_EQ(e.path(), name_of(version));
        }
        EXPECT_FALSE(level->is_loaded());
        EXPECT_LT(peak_memory_kb() - before, 256 * 1024);
    }
}

// A stream that inflates to more than the header's tile count allows is refused whatever length it
// claims, including a claim that is too small. The fitting chunks hold 262144 bytes per 32-bit
// tile, 131072 bytes per 16-bit tile, and three misc tiles of 262144 bytes (786432 in all). A good
// load happens first, so each refusal must also unload it.
TEST(LevelRefusals, ChunkThatInflatesBeyondWhatItHoldsIsRefusedWhateverItClaims) {
    const auto tiles = [](size_t n, size_t tile_bytes) {
        // n tiles of one repeated byte, which deflate to a small stream.
        return deflated(std::vector<uint8_t>(n * tile_bytes, 0x5A));
    };
    // One tile counted: one 32-bit and one 16-bit tile, and up to three misc tiles.
    const stored_chunk_bytes fitting[3] = {
        {262144, tiles(1, 262144)}, {131072, tiles(1, 131072)}, {786432, tiles(3, 262144)}};
    for (int32_t version : {kTR4, kTR5}) {
        SCOPED_TRACE(version);
        auto level = std::make_unique<Ttrlevel>();
        ASSERT_EQ(load(*level, version,
                       with_texture_chunks(version, 1, {fitting[0], fitting[1], fitting[2]})),
                  kLoadOk);
        EXPECT_EQ(level->textile32.size(), 262144u);
        EXPECT_EQ(level->misc_textile.size(), 786432u);

        struct Case {
            const char* fault;
            size_t chunk;
            stored_chunk_bytes stored;
            const char* reason;
        };
        const Case cases[] = {
            {"two 32-bit tiles under a count of one",
             0,
             {0x80000000u, tiles(2, 262144)},
             "32-bit texture chunk: inflates beyond the 1 tile its header counts"},
            {"two 16-bit tiles under a count of one",
             1,
             {131072, tiles(2, 131072)},
             "16-bit texture chunk: inflates beyond the 1 tile its header counts"},
            {"four misc tiles",
             2,
             {0x80000000u, tiles(4, 262144)},
             "misc texture chunk: inflates beyond 3 tiles"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.fault);
            std::array<stored_chunk_bytes, 3> chunks = {fitting[0], fitting[1], fitting[2]};
            // Only the chunk under test is replaced, so any refusal comes from that chunk alone.
            chunks[c.chunk] = c.stored;
            std::string refusal;
            EXPECT_EQ(load(*level, version, with_texture_chunks(version, 1, chunks), &refusal),
                      kLoadDamaged);
            EXPECT_NE(refusal.find(c.reason), std::string::npos) << refusal;
            EXPECT_FALSE(level->is_loaded());
        }
    }
}

TEST(LevelRefusals, DamagedCompressedChunkRaisesACompressionErrorNamingTheFile) {
    test::TempDir dir;
    for (int32_t version : {kTR4, kTR5}) {
        SCOPED_TRACE(version);
        auto bytes = fixture(version);
        // Bytes 20 to 59 lie past the 10-byte head, the first chunk's 8 length bytes and its
        // 2-byte stream header; XOR with 0x5A breaks the deflate data.
        for (size_t i = 10 + 8 + 2; i < 10 + 8 + 40; ++i)
            bytes[i] ^= 0x5A;  // inside the first chunk's stream
        const std::string path = dir.path(name_of(version));
        test::write_file(path, bytes);
        auto level = std::make_unique<Ttrlevel>();
        try {
            load_level(*level, path);
            ADD_FAILURE() << "no error raised";
        } catch (const CompressionError& e) {
            // Loading from a real file, the exception carries the path as given to load_level.
            EXPECT_EQ(e.path(), path);
        }
        EXPECT_FALSE(level->is_loaded());
    }
}

}  // namespace
}  // namespace rw
