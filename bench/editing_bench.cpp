// The cost of single editing operations on the largest room against the floor every undoable
// edit pays anyway: copying one Room record (the undo snapshot). Each operation runs on a
// 32 x 32 room with Replicate 32 x 32 and includes its own snapshot; linking joins two 31 x 31
// rooms. Each must stay under a millisecond; the table after the run gives both the absolute
// times and the ratios to the copy.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "document/edit_context.h"
#include "document/edit_menu.h"
#include "document/room_linking.h"
#include "document/textures_menu.h"
#include "document/view_clicks.h"
#include "ratio_reporter.h"

namespace {

struct NoMessages : rw::MessageSink {
    void show_message(const std::string&) override {}
};

// A document with two rooms and everything an edit reads, on the heap: a LevelDocument holds
// 150 rooms.
struct Editing {
    std::unique_ptr<rw::LevelDocument> doc = std::make_unique<rw::LevelDocument>();
    std::unique_ptr<rw::EditorState> state = std::make_unique<rw::EditorState>();
    rw::SceneState scene;
    rw::ToolValues tools;
    NoMessages messages;
    rw::EditContext ctx{*doc, *state, scene, tools, messages};

    Editing(int size, int neighbour_size) {
        rw::ResetDocument(*doc, *state, scene, true);
        add_room(size, 0, 10, 0);
        // The neighbour lies in front of the first room, as linking wants it.
        add_room(neighbour_size, 0, 10, size - 2);
        doc->current_room = 1;
        scene.scene_room = 1;
        scene.neighbour_room = 2;
        tools.replicate_rows = tools.replicate_columns = rw::kGridSize;
        tools.high_sel = 1;
        tools.top_floor = tools.wall_floor = tools.top_ceiling = tools.wall_ceiling = 7;
    }

    void add_room(int size, int x, int y, int z) {
        const int n = ++doc->room_count;
        rw::Room& room = doc->room(n);
        room.rows = room.columns = static_cast<uint16_t>(size);
        room.height = 8;
        room.pos_x = x, room.pos_y = y, room.pos_z = z;
        room.default_floor_texture = room.default_floor_wall_texture = 1;
        room.default_ceiling_texture = room.default_ceiling_wall_texture = 2;
        rw::InitRoomSectors(*doc, n);
    }
};

void BM_CopyRoomRecord(benchmark::State& state) {
    const auto from = std::make_unique<rw::Room>();
    const auto to = std::make_unique<rw::Room>();
    for (auto _ : state) {
        *to = *from;
        benchmark::DoNotOptimize(to.get());
        benchmark::ClobberMemory();
    }
}

template <rw::EditResult (*Operation)(rw::EditContext&)>
void BM_Operation(benchmark::State& state, void (*prepare)(Editing&)) {
    Editing e(rw::kGridSize, rw::kGridSize);
    prepare(e);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Operation(e.ctx));
        benchmark::ClobberMemory();
    }
}

void no_preparation(Editing&) {}

void block_of_the_whole_neighbour(Editing& e) {
    e.state->block_clipboard = {2, 1, 1, rw::kGridSize, rw::kGridSize};
    e.state->selected_column = 1;
    e.state->selected_row = rw::kGridSize;
}

void BM_ReTextureRoom(benchmark::State& state) {
    BM_Operation<rw::ReTextureRoom>(state, no_preparation);
}
void BM_PasteFloorBlock(benchmark::State& state) {
    BM_Operation<rw::PasteFloorBlock>(state, block_of_the_whole_neighbour);
}
void BM_ResetFloor(benchmark::State& state) {
    BM_Operation<rw::ResetFloor>(state, no_preparation);
}

// A plain click on the first sector stamps the floor of the whole room.
void BM_SectorClick(benchmark::State& state) {
    Editing e(rw::kGridSize, rw::kGridSize);
    for (auto _ : state) {
        benchmark::DoNotOptimize(rw::ViewClick(e.ctx, 1, true, {}));
        benchmark::ClobberMemory();
    }
}

void BM_LinkRooms(benchmark::State& state) {
    Editing e(rw::kGridSize - 1, rw::kGridSize - 1);
    for (auto _ : state) {
        const rw::EditResult result = rw::LinkRooms(e.ctx, rw::LinkSide::kFront);
        if (!result.changed) state.SkipWithError("the rooms did not link");
        benchmark::DoNotOptimize(result);
        // Each link adds a view to both rooms; take them off so the next one links again.
        e.doc->room(1).portal_view_count = e.doc->room(2).portal_view_count = 0;
    }
}

BENCHMARK(BM_CopyRoomRecord)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_ReTextureRoom)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_PasteFloorBlock)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_ResetFloor)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_SectorClick)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_LinkRooms)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    return rw::bench::run_with_ratios(argc, argv, [](const rw::bench::RatioReporter& r) {
        const char* floor = "BM_CopyRoomRecord";
        const auto copy = r.times(floor);
        if (!copy) return;
        // Times are in the benchmarks' unit, microseconds.
        std::printf("\none Room record copied: %.1f us (cpu)\n", copy->cpu);
        std::printf("%-36s %12s %14s\n", "operation (budget 1 ms)", "cpu us", "/ room copy");
        const std::pair<const char*, const char*> operations[] = {
            {"Re-Texture Room, 32 x 32", "BM_ReTextureRoom"},
            {"Paste Floor Block, 32 x 32", "BM_PasteFloorBlock"},
            {"Reset Floor, 32 x 32", "BM_ResetFloor"},
            {"sector click, Replicate 32 x 32", "BM_SectorClick"},
            {"linking two 31 x 31 rooms", "BM_LinkRooms"},
        };
        for (const auto& [label, name] : operations) {
            const auto t = r.times(name);
            if (!t) continue;
            std::printf("%-36s %12.1f %14.2f%s\n", label, t->cpu, t->cpu / copy->cpu,
                        t->cpu < 1000.0 ? "" : "   OVER BUDGET");
        }
    });
}
