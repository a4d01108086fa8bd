/*
 * Reads and writes the compressed body of a packed level: three tile counts, then length-prefixed
 * zlib chunks for the 32-bit, 16-bit and misc tiles. A fourth chunk for the level data comes only
 * when game_version is kTR4. Reading inflates the chunks at the same time, each capped by a bound
 * taken from the tile counts, then rethrows the first failure in chunk order and records sizes and
 * progress. Writing derives the texture sizes from textile8_bytes, zero-pads short blocks and
 * deflates them at the same time, and only then emits the header, the chunks, the level data and
 * the samples.
 */
#include "levelfile/packed_header.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "levelfile/concurrent.h"
#include "levelfile/zlib_block.h"

namespace rw {

namespace {

// A compressed chunk as stored: unpacked length, packed length, the zlib stream.
struct stored_chunk {
    uint32_t unpacked = 0;
    uint32_t packed = 0;
    const uint8_t* data = nullptr;
};

// The chunk keeps a pointer at the reader's position instead of a copy of the packed bytes, so it
// is used only while the reader's buffer lives.
stored_chunk read_chunk(level_reader& in, const char* what) {
    stored_chunk c;
    c.unpacked = in.u32(what);
    c.packed = in.u32(what);
    in.expect(c.packed, 1, kUnbounded, what);
    c.data = in.here();
    in.skip(c.packed, what);
    return c;
}

// The misc chunk holds a few fixed tiles (the font and the sky): two in TR4 files, three in TR5.
constexpr size_t kMaxMiscTiles = 3;

// What a chunk may inflate to, and how the refusal names that bound.
struct chunk_bound {
    size_t bytes;
    std::string holds;
};

// The texture chunks hold the tiles the header counts, the misc chunk its few tiles; the level
// data is bounded only by what a level's lengths can hold.
chunk_bound bound_of_chunk(size_t chunk, const Ttrlevel& level) {
    // The sum is taken in size_t so three 16-bit counts cannot wrap. For example, 10 room, 5
    // object and 1 bump tile give 16, named in a refusal as "the 16 tiles its header counts".
    const size_t tiles =
        size_t{level.num_room_textiles} + level.num_obj_textiles + level.num_bump_textiles;
    const std::string counted =
        "the " + std::to_string(tiles) + (tiles == 1 ? " tile" : " tiles") + " its header counts";
    switch (chunk) {
        case 0:
            return {std::min<size_t>(tiles * kTileBytes32, INT32_MAX), counted};
        case 1:
            return {std::min<size_t>(tiles * kTileBytes16, INT32_MAX), counted};
        case 2:
            return {kMaxMiscTiles * kTileBytes32, std::to_string(kMaxMiscTiles) + " tiles"};
        default:
            return {INT32_MAX, "2 GiB"};
    }
}

// Inflated chunks land in vectors, grown as the stream produces; a chunk that produces more than
// it can hold is damage in the file.
void inflate_chunk(const stored_chunk& c, const chunk_bound& bound, const char* what,
                   std::vector<uint8_t>& out, const std::string& path) {
    // Only the bound overrun becomes level_damage naming the chunk and its bound; other inflate
    // errors pass through unchanged.
    try {
        inflate_block(c.data, c.packed, c.unpacked, path, out, bound.bytes);
    } catch (const InflateLimitExceeded&) {
        throw level_damage(std::string(what) + ": inflates beyond " + bound.holds);
    }
}

// Writes the same layout that read_chunk reads: unpacked length, packed length, then the data.
void put_chunk(level_writer& out, uint32_t unpacked, const std::vector<uint8_t>& packed) {
    out.u32(unpacked);
    out.u32(static_cast<uint32_t>(packed.size()));
    out.put(packed.data(), packed.size());
}

// A block of at least `n` bytes: the level's own when it holds enough, else a zero-padded copy.
const uint8_t* at_least(const std::vector<uint8_t>& block, size_t n, std::vector<uint8_t>& pad) {
    // The pad must outlive the returned pointer. A 3-byte block with n = 5 gives its three bytes
    // followed by two zeros.
    if (block.size() >= n) return block.data();
    pad.assign(n, 0);
    std::copy(block.begin(), block.end(), pad.begin());
    return pad.data();
}

}  // namespace

void read_packed_header(level_reader& in, Ttrlevel& level, const std::string& file_name,
                        std::vector<uint8_t>& level_data) {
    // The counts are read first because bound_of_chunk sets the inflate limits from them.
    level.num_room_textiles = in.u16("tile counts");
    level.num_obj_textiles = in.u16("tile counts");
    level.num_bump_textiles = in.u16("tile counts");
    const bool tr4 = level.game_version == kTR4;
    const char* const names[4] = {"32-bit texture chunk", "16-bit texture chunk",
                                  "misc texture chunk", "level data chunk"};
    // For other versions the fourth chunk stays empty and gets no task, and level_data is left as
    // the caller passed it.
    const std::array<stored_chunk, 4> chunks = {read_chunk(in, names[0]), read_chunk(in, names[1]),
                                                read_chunk(in, names[2]),
                                                tr4 ? read_chunk(in, names[3]) : stored_chunk{}};
    std::vector<uint8_t>* targets[4] = {&level.textile32, &level.textile16, &level.misc_textile,
                                        &level_data};

    const std::array<chunk_bound, 4> bounds = {bound_of_chunk(0, level), bound_of_chunk(1, level),
                                               bound_of_chunk(2, level), bound_of_chunk(3, level)};

    std::vector<std::function<void()>> tasks;
    for (size_t i = 0; i < (tr4 ? 4u : 3u); ++i) {
        // The tasks refer to the local arrays by reference, so none may outlive this function.
        tasks.emplace_back(
            [&, i] { inflate_chunk(chunks[i], bounds[i], names[i], *targets[i], file_name); });
    }
    const auto failures = run_concurrently(tasks);

    const int progress[4] = {20, 30, 40, 50};
    // Failures are rethrown in chunk order, so an earlier chunk's error wins. The texture sizes
    // are stored once chunks 0 to 2 have all passed, and progress steps through 20, 30 and 40,
    // then 50 for the fourth chunk.
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (failures[i]) std::rethrow_exception(failures[i]);
        if (i == 2) {
            level.textile32_size = static_cast<uint32_t>(level.textile32.size());
            level.textile32_packed = chunks[0].packed;
            level.textile16_size = static_cast<uint32_t>(level.textile16.size());
            level.textile16_packed = chunks[1].packed;
            level.misc_textile_size = static_cast<uint32_t>(level.misc_textile.size());
            level.misc_textile_packed = chunks[2].packed;
        }
        level.report_progress(progress[i]);
    }
    // The tile count comes from the inflated 16-bit size by integer division, so a partial
    // trailing tile is dropped; the 8-bit byte count then follows from that count.
    level.num_textiles = static_cast<int32_t>(level.textile16_size / kTileBytes16);
    level.textile8_bytes = static_cast<uint32_t>(level.num_textiles) * kTileBytes8;
}

void write_packed_level(level_writer& out, Ttrlevel& level, const std::string& file_name,
                        const uint8_t* level_data, size_t level_data_size) {
    // The 32-bit and 16-bit sizes are rebuilt as 4 and 2 times textile8_bytes, while the misc size
    // is kept as stored.
    level.textile32_size = level.textile8_bytes * 4;
    level.textile16_size = level.textile8_bytes * 2;
    std::vector<uint8_t> pads[3];
    const uint8_t* sources[4] = {at_least(level.textile32, level.textile32_size, pads[0]),
                                 at_least(level.textile16, level.textile16_size, pads[1]),
                                 at_least(level.misc_textile, level.misc_textile_size, pads[2]),
                                 level_data};
    const size_t sizes[4] = {level.textile32_size, level.textile16_size, level.misc_textile_size,
                             level_data_size};
    const bool tr4 = level.game_version == kTR4;
    std::vector<uint8_t> packed[4];
    std::vector<std::function<void()>> tasks;
    for (size_t i = 0; i < (tr4 ? 4u : 3u); ++i)
        tasks.emplace_back([&, i] { packed[i] = deflate_block(sources[i], sizes[i], file_name); });
    // Every deflate finishes, and any failure is rethrown, before anything is written to `out`.
    for (const auto& failure : run_concurrently(tasks)) {
        if (failure) std::rethrow_exception(failure);
    }
    level.textile32_packed = static_cast<uint32_t>(packed[0].size());
    level.textile16_packed = static_cast<uint32_t>(packed[1].size());
    level.misc_textile_packed = static_cast<uint32_t>(packed[2].size());

    out.u32(level.version_word);
    out.u16(level.num_room_textiles);
    out.u16(level.num_obj_textiles);
    out.u16(level.num_bump_textiles);
    put_chunk(out, level.textile32_size, packed[0]);
    put_chunk(out, level.textile16_size, packed[1]);
    put_chunk(out, level.misc_textile_size, packed[2]);
    // Only TR4 writes the level data as a compressed chunk; otherwise it follows raw and packed[3]
    // goes unused.
    if (tr4) {
        put_chunk(out, static_cast<uint32_t>(level_data_size), packed[3]);
    } else {
        out.put(level_data, level_data_size);
    }
    out.put(level.samples.data(), static_cast<size_t>(level.samples_size));
}

}  // namespace rw
