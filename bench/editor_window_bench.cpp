// The editor's window as the user meets it, under Mesa, each cost beside one bare frame of the
// same view (its display list replayed) measured in the same run:
// - a sector click on a 31 x 31 textured room with Replicate 32 x 32: the pick, the stamp with
//   its undo snapshot, the display list compiled again, one frame, and the whole click as the
//   main window runs it;
// - start-up on the bundled sample project: making the main window and every tool window,
//   opening the project with its base level (against reading the base level file alone),
//   showing the windows up to the first frame drawn, and the whole.
// Needs a display: run it under xvfb-run.

#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <QApplication>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "bench_temp_folder.h"
#include "document/corner_heights.h"
#include "document/view_clicks.h"
#include "levelfile/level_file.h"
#include "ratio_reporter.h"
#include "shell/main_form.h"

namespace rw {
namespace {

std::string sample(const char* name) {
    return std::string(RW_SAMPLES_DIR) + "/" + name;
}

// Nothing may wait for an answer in a benchmark.
class SilentDialogs : public ShellDialogs {
  public:
    void show_message(const std::string& text) override { std::cerr << text << '\n'; }
    SaveAnswer ask_save_changes(const std::string&) override { return SaveAnswer::kNo; }
    std::string open_file(const std::string&, const std::string&) override { return {}; }
    std::string save_file(const std::string&, const std::string&, const std::string&) override {
        return {};
    }
};

std::unique_ptr<TForm1> make_form(const EditorOptions& options = {}) {
    return std::make_unique<TForm1>(options, std::make_unique<SilentDialogs>());
}

// Waits for the GL work queued in the view to be done, so its time is counted.
void finish(TForm1& form) {
    form.viewport().MakeCurrent();
    glFinish();
    form.panel().done_current();
}

// Shows the main window and the tool windows as the program starts, and returns once the view
// has drawn its first frame on the screen.
void show_until_first_frame(TForm1& form) {
    bool drawn = false;
    auto paint = form.panel().OnPaint;
    form.panel().OnPaint = [&] {
        paint();
        drawn = form.panel().isExposed();
    };
    form.show();
    form.ShowToolWindows();
    while (!drawn)
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    finish(form);
    form.panel().OnPaint = paint;
}

// ---- A sector click ----

constexpr int kRoomSize = 31;

// The main window on the sample base level, showing one 31 x 31 room of slopes and steps,
// textured, seen from above as a user stamps it, with Replicate 32 x 32.
struct ClickView {
    ClickView() {
        EditorOptions options;
        options.project_path = sample("sample.rmw");
        form = make_form(options);
        make_room();
        EditResult result;
        result.refill_room_list = result.refill_portal_list = result.refresh_tools = true;
        result.center_camera = true;
        form->Apply(result);
        form->SetRenderMode(kTextured);
        form->scene().hide_ceiling = true;
        form->viewport().view_rotation[0] = 90;
        form->tools().replicate_columns = form->tools().replicate_rows = 32;
        show_until_first_frame(*form);
        form->viewport().Redraw();
        find_sector();
        room_as_made = std::make_unique<Room>(form->document().room(1));
        // The shape a click stamps differs from the room's, so the click changes every sector.
        form->editor_state().current_shape = 5;
        finish(*form);
    }

    void make_room() {
        LevelDocument& doc = form->document();
        doc.room_count = 1;
        doc.current_room = 1;
        Room& room = doc.room(1);
        room = *std::make_unique<Room>();
        room.rows = room.columns = kRoomSize;
        room.height = 8;
        room.pos_x = room.pos_z = 10, room.pos_y = 5;
        room.name.assign("Room #1");
        room.default_floor_texture = 5;
        room.default_floor_wall_texture = 9;
        room.default_ceiling_texture = 13;
        room.default_ceiling_wall_texture = 17;
        InitRoomSectors(doc, 1);
        const int textures = form->base_view().texture_table.texture_count;
        for (int c = 2; c < kRoomSize; ++c) {
            for (int r = 2; r < kRoomSize; ++r) {
                Sector& s = room.sector(c, r);
                s.floor_base = (c * 7 + r * 3) % 4;
                s.floor_raise = (c + r) % 3;
                s.floor_split = static_cast<uint16_t>((c * r) % 3);
                s.floor_front = (c % 3) * 2;
                s.ceiling_base = (c + 2 * r) % 3;
                s.floor_texture = s.floor_texture2 = 1 + (c * 31 + r) % textures;
            }
        }
    }

    // The middle of the view, where centring put the room's middle: the sector under it is
    // the one every click stamps.
    void find_sector() {
        TGLViewport& v = form->viewport();
        at_x = form->panel().panel_width() / 2;
        at_y = form->panel().panel_height() / 2;
        v.set_last_mouse(at_x, at_y);
        v.Pick();
        picked = v.PickedName;
        if (picked < 1 || picked >= kNeighbourPickName) {
            std::cerr << "no sector in the middle of the view (picked " << picked << ")\n";
            std::abort();
        }
        cell = SplitPickName(picked, kRoomSize);
    }

    // Each click starts from the room as made, so it stamps the same sectors the same way and
    // the next pick finds the same sector.
    void restore_room(bool redraw) {
        form->document().room(1) = *room_as_made;
        if (!redraw) return;
        form->viewport().Redraw();
        finish(*form);
    }

    std::unique_ptr<TForm1> form;
    int at_x = 0, at_y = 0;
    int32_t picked = 0;
    GridCell cell{};
    std::unique_ptr<Room> room_as_made;
};

std::unique_ptr<ClickView> g_click;

ClickView& click_view() {
    if (!g_click) g_click = std::make_unique<ClickView>();
    return *g_click;
}

void BM_Click_BareFrame(benchmark::State& state) {
    ClickView& c = click_view();
    for (auto _ : state) {
        c.form->viewport().Paint();
        finish(*c.form);
    }
}

void BM_Click_Pick(benchmark::State& state) {
    ClickView& c = click_view();
    TGLViewport& v = c.form->viewport();
    for (auto _ : state) {
        v.set_last_mouse(c.at_x, c.at_y);
        v.Pick();
        benchmark::DoNotOptimize(v.PickedName);
    }
    if (v.PickedName != c.picked) state.SkipWithError("the pick found another name");
}

void BM_Click_Snapshot(benchmark::State& state) {
    ClickView& c = click_view();
    EditContext ctx = c.form->edit_context();
    for (auto _ : state) {
        take_snapshot(ctx);
        benchmark::ClobberMemory();
    }
}

// The stamp over 32 x 32 sectors from the picked one, with its undo snapshot.
void BM_Click_StampWithSnapshot(benchmark::State& state) {
    ClickView& c = click_view();
    for (auto _ : state) {
        state.PauseTiming();
        c.restore_room(false);
        state.ResumeTiming();
        EditContext ctx = c.form->edit_context();
        benchmark::DoNotOptimize(ViewClick(ctx, c.picked, true, {}));
    }
}

// The room's display list compiled again, with no frame.
void BM_Click_CompileList(benchmark::State& state) {
    ClickView& c = click_view();
    TGLViewport& v = c.form->viewport();
    for (auto _ : state) {
        v.MakeCurrent();
        glNewList(static_cast<GLuint>(v.list_number()), GL_COMPILE);
        glInitNames();
        glPushName(0);
        v.DrawProc();
        glEndList();
        glFinish();
        c.form->panel().done_current();
    }
}

// The list compiled again and the frame drawn from it: what a changed room costs the view.
void BM_Click_ListAndFrame(benchmark::State& state) {
    ClickView& c = click_view();
    for (auto _ : state) {
        c.form->viewport().Redraw();
        finish(*c.form);
    }
}

// The whole click as the main window runs it: pick, stamp and snapshot, then the results shown
// (status, tool windows, the view's list and frame).
void BM_Click_Whole(benchmark::State& state) {
    ClickView& c = click_view();
    TGLViewport& v = c.form->viewport();
    for (auto _ : state) {
        state.PauseTiming();
        c.restore_room(true);
        state.ResumeTiming();
        v.set_last_mouse(c.at_x, c.at_y);
        v.Pick();
        EditContext ctx = c.form->edit_context();
        c.form->Apply(ViewClick(ctx, v.PickedName, true, {}));
        if (v.PickedName != c.picked) {
            state.SkipWithError("the pick found another name");
            break;
        }
        finish(*c.form);
    }
}

#define CLICK_BENCHMARK(name)           \
    BENCHMARK(name)                     \
        ->Unit(benchmark::kMillisecond) \
        ->UseRealTime()                 \
        ->Repetitions(5)                \
        ->ReportAggregatesOnly(true)

CLICK_BENCHMARK(BM_Click_BareFrame);
CLICK_BENCHMARK(BM_Click_Pick);
CLICK_BENCHMARK(BM_Click_Snapshot);
CLICK_BENCHMARK(BM_Click_StampWithSnapshot);
CLICK_BENCHMARK(BM_Click_CompileList);
CLICK_BENCHMARK(BM_Click_ListAndFrame);
CLICK_BENCHMARK(BM_Click_Whole);

// ---- Start-up ----

EditorOptions sample_project() {
    EditorOptions options;
    options.project_path = sample("sample.rmw");
    return options;
}

// The main window with every tool window, its view's context and textures, no project.
void BM_StartUp_CreateWindows(benchmark::State& state) {
    std::unique_ptr<TForm1> form;
    for (auto _ : state) {
        form = make_form();
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}

// The sample project read and its base level loaded into every window, on a made window.
void BM_StartUp_OpenProjectAndBaseLevel(benchmark::State& state) {
    const EditorOptions options = sample_project();
    for (auto _ : state) {
        state.PauseTiming();
        auto form = make_form();
        state.ResumeTiming();
        form->OpenFromOptions(options);
        finish(*form);
        state.PauseTiming();
        if (form->base_level().num_object_textures == 0) state.SkipWithError("no base level");
        form.reset();
        state.ResumeTiming();
    }
}

// The base level file read alone, as the floor of loading it.
void BM_StartUp_ReadBaseLevelFileOnly(benchmark::State& state) {
    for (auto _ : state) {
        Ttrlevel level;
        if (load_level(level, sample("sample.tr4")) != 0) state.SkipWithError("unreadable");
        benchmark::DoNotOptimize(level.num_object_textures);
    }
}

// The windows shown until the view's first frame is on the screen, the project open.
void BM_StartUp_FirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto form = make_form(sample_project());
        state.ResumeTiming();
        show_until_first_frame(*form);
        state.PauseTiming();
        form.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

// Everything from making the main window to its first frame, as the program starts.
void BM_StartUp_Whole(benchmark::State& state) {
    for (auto _ : state) {
        auto form = make_form(sample_project());
        show_until_first_frame(*form);
        state.PauseTiming();
        form.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

#define START_BENCHMARK(name)           \
    BENCHMARK(name)                     \
        ->Unit(benchmark::kMillisecond) \
        ->UseRealTime()                 \
        ->Iterations(5)                 \
        ->Repetitions(3)                \
        ->ReportAggregatesOnly(true)

START_BENCHMARK(BM_StartUp_CreateWindows);
START_BENCHMARK(BM_StartUp_OpenProjectAndBaseLevel);
START_BENCHMARK(BM_StartUp_ReadBaseLevelFileOnly);
START_BENCHMARK(BM_StartUp_FirstFrame);
START_BENCHMARK(BM_StartUp_Whole);

void print_times(const bench::RatioReporter& r, const char* label, const std::string& name) {
    if (const auto t = r.times(name)) std::printf("%-46s %8.2f ms\n", label, t->real);
}

void print_summary(const bench::RatioReporter& r) {
    const std::string frame = "BM_Click_BareFrame";
    std::printf("\nA sector click, each part against one bare frame of the same view\n");
    r.print_ratio("pick", "BM_Click_Pick", frame);
    r.print_ratio("undo snapshot", "BM_Click_Snapshot", frame);
    r.print_ratio("stamp 32 x 32 with its snapshot", "BM_Click_StampWithSnapshot", frame);
    r.print_ratio("display list compiled", "BM_Click_CompileList", frame);
    r.print_ratio("display list and frame", "BM_Click_ListAndFrame", frame);
    r.print_ratio("whole click", "BM_Click_Whole", frame);
    r.print_ratio("pick, against the whole click", "BM_Click_Pick", "BM_Click_Whole");
    print_times(r, "bare frame", frame);
    print_times(r, "whole click", "BM_Click_Whole");

    std::printf("\nStart-up on the sample project, each part against one bare frame\n");
    r.print_ratio("windows made", "BM_StartUp_CreateWindows", frame);
    r.print_ratio("project and base level opened", "BM_StartUp_OpenProjectAndBaseLevel", frame);
    r.print_ratio("base level file read alone", "BM_StartUp_ReadBaseLevelFileOnly", frame);
    r.print_ratio("shown to the first frame", "BM_StartUp_FirstFrame", frame);
    r.print_ratio("whole start-up", "BM_StartUp_Whole", frame);
    r.print_ratio("project and base level, against reading the file",
                  "BM_StartUp_OpenProjectAndBaseLevel", "BM_StartUp_ReadBaseLevelFileOnly");
    print_times(r, "whole start-up", "BM_StartUp_Whole");
}

}  // namespace
}  // namespace rw

int main(int argc, char** argv) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        std::cerr << "editor_window_bench needs a display: run it under xvfb-run\n";
        return 2;
    }
    // The window's settings go to a folder of the run's own, never the user's.
    const rw::bench::TempFolder config("editor-window-bench");
    setenv("XDG_CONFIG_HOME", config.path.c_str(), 1);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const int result = rw::bench::run_with_ratios(argc, argv, rw::print_summary);
    rw::g_click.reset();  // the window goes before the application
    return result;
}
