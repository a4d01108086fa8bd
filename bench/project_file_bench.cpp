// Saving and loading a full project against the floor of the same work, compared like with like
// in the same run: in memory (the writer, the ZLIB form and the reader, no files) against one
// zlib compress2 at level 9 and one uncompress of the same content; through files (saved with a
// flush and a rename, loaded from disk) against the same zlib work plus a plain write, flushed,
// and read of the stored bytes.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_temp_folder.h"
#include "document/editor_state.h"
#include "document/project_file.h"
#include "plain_file.h"
#include "ratio_reporter.h"

namespace {

// A document with every room in use, each with varied sectors and full lists.
std::unique_ptr<rw::LevelDocument> full_document() {
    auto doc = std::make_unique<rw::LevelDocument>();
    uint32_t seed = 12345;
    auto next = [&](uint32_t range) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int32_t>((seed >> 8) % range);
    };
    doc->level_description.assign("Benchmark level");
    doc->room_count = rw::kMaxRooms;
    doc->current_room = 1;
    for (int n = 1; n <= rw::kMaxRooms; ++n) {
        rw::Room& room = doc->room(n);
        room.columns = static_cast<uint16_t>(4 + next(28));
        room.rows = static_cast<uint16_t>(4 + next(28));
        room.height = static_cast<uint16_t>(4 + next(12));
        room.pos_x = next(200);
        room.pos_z = next(200);
        room.pos_y = 1 + next(60);
        room.name.assign("Room " + std::to_string(n));
        room.default_floor_texture = 1 + next(40);
        room.default_floor_wall_texture = 1 + next(40);
        room.default_ceiling_texture = 1 + next(40);
        room.default_ceiling_wall_texture = 1 + next(40);
        rw::InitRoomSectors(*doc, n);
        for (int c = 2; c < room.columns; ++c) {
            for (int r = 2; r < room.rows; ++r) {
                rw::Sector& s = room.sector(c, r);
                s.floor_base = next(3);
                s.floor_raise = next(4);
                s.floor_front = next(3) - 1;
                s.ceiling_base = next(2);
                s.floor_texture = 1 + next(40);
                s.step_sound = static_cast<uint8_t>(next(4));
            }
        }
        room.portal_view_count = rw::kMaxPortalViews;
        for (auto& v : room.portal_views)
            v = {static_cast<uint8_t>(next(6)), 0, 1, 3, 4, 2, 2};
        room.reserved_count = rw::kMaxReservedRecords;
        room.ornament_count = rw::kMaxOrnaments;
        for (auto& o : room.ornaments) {
            o.mesh = next(4);
            o.row = 2 + next(3);
            o.column = 2 + next(3);
            o.rotation = next(8);
        }
    }
    return doc;
}

const rw::LevelDocument& document() {
    static const auto doc = full_document();
    return *doc;
}

std::vector<uint8_t> content_of(const rw::LevelDocument& doc) {
    rw::TZfile f;
    rw::zf_rewrite(f, 1);
    rw::WriteProjectStream(doc, f);
    return {f.buffer, f.buffer + f.size};
}

using rw::bench::TempFolder;

// A project's content as stored: the ZLIB form of what the writer wrote, in one block.
std::vector<uint8_t> stored_form(const uint8_t* content, size_t size) {
    const rw::ZlibForm form = rw::zf_zlib_form(content, size, "bench.rmw");
    if (form.packed.size > SIZE_MAX - form.header.size()) throw std::length_error("bench.rmw");
    std::vector<uint8_t> stored(form.header.size() + form.packed.size);
    std::memcpy(stored.data(), form.header.data(), form.header.size());
    std::memcpy(stored.data() + form.header.size(), form.packed.data, form.packed.size);
    return stored;
}

// ---- in memory: the writer and reader with the block file stream's ZLIB form, no files ----

void BM_ProjectInMemory(benchmark::State& state) {
    auto loaded = std::make_unique<rw::LevelDocument>();
    for (auto _ : state) {
        rw::TZfile out;
        rw::zf_rewrite(out, 1);
        rw::WriteProjectStream(document(), out);
        const auto stored = stored_form(out.buffer, static_cast<size_t>(out.size));
        rw::zf_close(out, false);
        rw::TZfile in;
        rw::zf_assign(in, "bench.rmw");
        rw::zf_reset_from_bytes(in, stored.data(), static_cast<int32_t>(stored.size()), 1,
                                rw::kMaxProjectContentSize);
        if (rw::ReadProjectStream(*loaded, in, nullptr) != 0) state.SkipWithError("refused");
        benchmark::DoNotOptimize(loaded->room_count);
    }
}

// The same content's zlib work: one compress2 at level 9 and one uncompress.
class ZlibWork {
  public:
    explicit ZlibWork(const std::vector<uint8_t>& content)
        : content_(content),
          packed_(compressBound(static_cast<uLong>(content.size()))),
          unpacked_(content.size()) {}

    // Returns why it failed, or null.
    const char* run() {
        uLongf packed_size = static_cast<uLongf>(packed_.size());
        if (compress2(packed_.data(), &packed_size, content_.data(),
                      static_cast<uLong>(content_.size()), 9) != Z_OK) {
            return "compress2 failed";
        }
        uLongf unpacked_size = static_cast<uLongf>(unpacked_.size());
        if (uncompress(unpacked_.data(), &unpacked_size, packed_.data(), packed_size) != Z_OK ||
            unpacked_size != content_.size()) {
            return "uncompress failed";
        }
        benchmark::DoNotOptimize(unpacked_.data());
        return nullptr;
    }

  private:
    const std::vector<uint8_t>& content_;
    std::vector<uint8_t> packed_, unpacked_;
};

void BM_ZlibFloor(benchmark::State& state) {
    const auto content = content_of(document());
    ZlibWork work(content);
    for (auto _ : state) {
        if (const char* failure = work.run()) state.SkipWithError(failure);
    }
}

// ---- through files: saving (written, flushed, renamed) and loading from disk ----

void BM_ProjectFiles(benchmark::State& state) {
    const TempFolder folder("project-bench");
    const std::string file = (folder.path / "bench.rmw").string();
    auto loaded = std::make_unique<rw::LevelDocument>();
    for (auto _ : state) {
        rw::WriteProjectFile(document(), file);
        if (rw::ReadProjectFile(*loaded, file, nullptr) != 0) state.SkipWithError("refused");
        benchmark::DoNotOptimize(loaded->room_count);
    }
}

// The same zlib work, and a plain write, flushed, and read of the stored file's bytes.
void BM_FileFloor(benchmark::State& state) {
    const TempFolder folder("project-bench-floor");
    const std::string file = (folder.path / "plain.bin").string();
    const auto content = content_of(document());
    const auto stored = stored_form(content.data(), content.size());
    ZlibWork work(content);
    std::vector<uint8_t> back;
    for (auto _ : state) {
        if (const char* failure = work.run()) state.SkipWithError(failure);
        try {
            rw::bench::write_and_read_plain(file, stored, back);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    }
}

void runs(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
}
BENCHMARK(BM_ZlibFloor)->Apply(runs);
BENCHMARK(BM_ProjectInMemory)->Apply(runs);
BENCHMARK(BM_FileFloor)->Apply(runs);
BENCHMARK(BM_ProjectFiles)->Apply(runs);

}  // namespace

int main(int argc, char** argv) {
    return rw::bench::run_with_ratios(argc, argv, [](const rw::bench::RatioReporter& r) {
        std::printf("\nRatios measured in this run (real time):\n");
        r.print_ratio("project in memory / zlib work", "BM_ProjectInMemory", "BM_ZlibFloor");
        r.print_ratio("project files / zlib + plain file write+read", "BM_ProjectFiles",
                      "BM_FileFloor");
    });
}
