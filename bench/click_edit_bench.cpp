// The editing operations of the view on a full 32 x 32 room, each click covering the whole room
// (Replicate 32 x 32) and taking its undo snapshot, against the floor of the work: copying one
// Room record. Prints the times and the ratios.
#include <benchmark/benchmark.h>

#include <memory>

#include "document/edit_context.h"
#include "document/undo.h"
#include "document/view_clicks.h"
#include "document/view_keys.h"
#include "ratio_reporter.h"

namespace {

struct NoMessages : rw::MessageSink {
    void show_message(const std::string&) override {}
};

// One document with a single 32 x 32 room, and everything an edit works on.
struct Editing {
    Editing() {
        rw::ResetDocument(*doc, *state, scene, true);
        doc->room_count = 1;
        rw::Room& room = doc->room(1);
        room.columns = room.rows = 32;
        room.height = 8;
        room.default_floor_texture = room.default_ceiling_texture = 1;
        rw::InitRoomSectors(*doc, 1);
        tools.replicate_columns = tools.replicate_rows = 32;
        tools.top_floor = 7;
        tools.mesh_count = 4;
        tools.selected_mesh = 2;
        state->sector_clipboard = room.sector(5, 5);
    }
    rw::EditResult click(int c, int r, rw::Modifiers m) {
        return rw::ViewClick(ctx, rw::sector_pick_name(c, r, 32), true, m);
    }

    std::unique_ptr<rw::LevelDocument> doc = std::make_unique<rw::LevelDocument>();
    std::unique_ptr<rw::EditorState> state = std::make_unique<rw::EditorState>();
    rw::SceneState scene;
    rw::ToolValues tools;
    NoMessages messages;
    rw::EditContext ctx{*doc, *state, scene, tools, messages};
};

void BM_CopyRoom(benchmark::State& s) {
    Editing e;
    auto copy = std::make_unique<rw::Room>();
    for (auto _ : s) {
        *copy = e.doc->room(1);
        benchmark::DoNotOptimize(copy.get());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyRoom);

// A click with the given modifiers on the room's first sector, covering all 1024 sectors.
void BM_Click(benchmark::State& s, rw::Modifiers m) {
    Editing e;
    int shape = 1;
    for (auto _ : s) {
        e.state->current_shape = shape = shape % 12 + 1;  // every click changes the sectors
        benchmark::DoNotOptimize(e.click(1, 1, m));
    }
}
BENCHMARK_CAPTURE(BM_Click, FloorStamp, rw::Modifiers{});
BENCHMARK_CAPTURE(BM_Click, CeilingStamp, rw::Modifiers{true, false, false});
BENCHMARK_CAPTURE(BM_Click, SectorCopy, rw::Modifiers{false, true, false});
BENCHMARK_CAPTURE(BM_Click, PasteFloorHalf, rw::Modifiers{false, false, true});

void BM_UndoThenRedo(benchmark::State& s) {
    Editing e;
    e.click(1, 1, {});
    for (auto _ : s) {
        benchmark::DoNotOptimize(rw::Undo(e.ctx));
        benchmark::DoNotOptimize(rw::Redo(e.ctx));
    }
}
BENCHMARK(BM_UndoThenRedo);

// Selection mode: a block over the whole room from two Shift+clicks.
void BM_SelectBlock(benchmark::State& s) {
    Editing e;
    e.scene.edit_mode = rw::kSelectionMode;
    const rw::Modifiers shift{true, false, false};
    for (auto _ : s) {
        e.click(1, 1, shift);
        benchmark::DoNotOptimize(e.click(32, 32, shift));
    }
}
BENCHMARK(BM_SelectBlock);

// Selection mode with every sector selected: Up, then Down.
void BM_HeightKeysOnTheWholeRoom(benchmark::State& s) {
    Editing e;
    for (rw::Sector& sector : e.doc->room(1).sectors)
        sector.selected = 1;
    e.scene.edit_mode = rw::kSelectionMode;
    for (auto _ : s) {
        benchmark::DoNotOptimize(rw::ViewKeyDown(e.ctx, rw::kKeyUp, {}));
        benchmark::DoNotOptimize(rw::ViewKeyDown(e.ctx, rw::kKeyDown, {}));
    }
}
BENCHMARK(BM_HeightKeysOnTheWholeRoom);

// Static mesh mode with 39 ornaments: the 40th is added (checked against the others) and deleted.
void BM_AddAndDeleteOrnament(benchmark::State& s) {
    Editing e;
    e.scene.edit_mode = rw::kStaticMeshMode;
    for (int i = 1; i <= 39; ++i)
        e.click(i % 30 + 2, i % 7 + 2, {});
    for (auto _ : s) {
        benchmark::DoNotOptimize(e.click(31, 31, {}));
        benchmark::DoNotOptimize(rw::ViewKeyDown(e.ctx, rw::kKeyDelete, {}));
    }
}
BENCHMARK(BM_AddAndDeleteOrnament);

}  // namespace

int main(int argc, char** argv) {
    return rw::bench::run_with_ratios(argc, argv, [](const rw::bench::RatioReporter& r) {
        std::printf("\nRatios against copying one Room record:\n");
        r.print_ratio("floor stamp, 32 x 32, with snapshot", "BM_Click/FloorStamp", "BM_CopyRoom");
        r.print_ratio("ceiling stamp, 32 x 32, with snapshot", "BM_Click/CeilingStamp",
                      "BM_CopyRoom");
        r.print_ratio("sector copy (Ctrl+click)", "BM_Click/SectorCopy", "BM_CopyRoom");
        r.print_ratio("floor half paste, 32 x 32", "BM_Click/PasteFloorHalf", "BM_CopyRoom");
        r.print_ratio("Undo then Redo", "BM_UndoThenRedo", "BM_CopyRoom");
        r.print_ratio("block selection, two Shift+clicks", "BM_SelectBlock", "BM_CopyRoom");
        r.print_ratio("Up then Down on 1024 selected", "BM_HeightKeysOnTheWholeRoom",
                      "BM_CopyRoom");
        r.print_ratio("add the 40th ornament and delete it", "BM_AddAndDeleteOrnament",
                      "BM_CopyRoom");
    });
}
