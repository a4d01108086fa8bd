/*
 * Tests the main form on real base levels: opening a project, drawing it, and handling mouse
 * clicks and keys in the view. write_project builds a two-room document through ResetDocument and
 * InitRoomSectors, then saves it with WriteProjectFile so a test can open it through
 * EditorOptions::project_path. drawn_share and distinct_colours measure an offscreen frame,
 * telling a drawn, textured view from an empty or plain one. Each test needs a display, and the
 * fixture's temporary folder holds the projects it writes.
 */
#include "shell/main_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <memory>
#include <set>

#include "document/project_file.h"
#include "gl_test_environment.h"
#include "levelfile/level_file.h"
#include "temp_dir.h"

namespace rw {
namespace {

// A project of two rooms side by side whose floors carry textures 1 to 3 of the base level.
std::string write_project(const test::TempDir& dir, const std::string& base_level) {
    auto doc = std::make_unique<LevelDocument>();
    EditorState state;
    SceneState scene;
    ResetDocument(*doc, state, scene, true);
    for (int n = 1; n <= 2; ++n) {
        // room_count is raised before the lookup, so the rooms filled are numbers 1 and 2.
        Room& room = doc->room(++doc->room_count);
        room.rows = 6, room.columns = 6, room.height = 3;
        // The second room starts 6 units past the first, which is 6 columns wide, so the two rooms
        // touch: x = 20 and x = 26.
        room.pos_x = 20 + (n - 1) * 6, room.pos_y = 10, room.pos_z = 20;
        room.name.assign("Room #" + std::to_string(n));
        // Floor textures 1 and 2, ceilings 2, and walls 3, so only textures 1 to 3 of the base
        // level are used.
        room.default_floor_texture = n;
        room.default_floor_wall_texture = 3;
        room.default_ceiling_texture = 2;
        room.default_ceiling_wall_texture = 3;
        InitRoomSectors(*doc, n);
    }
    doc->current_room = 1;
    // The path is stored in the project, so opening the project alone loads this base level.
    doc->base_level_path.assign(base_level);
    const std::string path = dir.path("two_rooms.rmw");
    WriteProjectFile(*doc, path);
    return path;
}

// RW_SAMPLES_DIR comes from the build; sample("sample.tr4") gives that folder plus "/sample.tr4".
std::string sample(const char* name) {
    return std::string(RW_SAMPLES_DIR) + "/" + name;
}

// Share of the frame's pixels that are not black.
double drawn_share(const QImage& image) {
    // Only the RGB bits are tested, so an opaque black pixel, 0xFF000000, counts as not drawn.
    int64_t drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += (image.pixel(x, y) & 0xFFFFFF) != 0;
    return static_cast<double>(drawn) / (image.width() * image.height());
}

// Samples every second pixel in each direction, a quarter of the frame. Alpha is part of each
// colour compared.
int distinct_colours(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

struct MainForm : testing::Test {
    void SetUp() override { REQUIRE_DISPLAY(); }
    test::TempDir dir;
};

TEST_F(MainForm, OpensTheProjectOnItsOwnBaseLevelAndShowsTheCurrentRoom) {
    const std::string base = sample("sample.tr4");
    EditorOptions options;
    options.project_path = write_project(dir, base);
    TForm1 form(options);
    // The title is the program name, " - ", the project path and "[*]", the modified marker of a
    // Qt window title.
    EXPECT_EQ(form.windowTitle().toStdString(), "Roomforge - " + options.project_path + "[*]");
    EXPECT_EQ(form.editor_state().base_level_file, base);
    EXPECT_TRUE(form.base_level().is_loaded());
    EXPECT_EQ(form.base_level().num_rooms, 0);
    EXPECT_EQ(form.scene().scene_room, 1);
    // The texture table holds one entry for each object texture of the base level.
    EXPECT_EQ(form.base_view().texture_table.texture_count, form.base_level().num_object_textures);
    EXPECT_GT(form.base_view().mesh_list.mesh_count, 0);
    // The camera was centred on the room.
    EXPECT_DOUBLE_EQ(form.scene().position[0], -23);
}

// options.base_level replaces the project's own base level, so the same project is drawn on the
// sample of each game version. It also shows room 2 as the neighbour room.
TEST_F(MainForm, ShowsTheSampleProjectTexturedOnTheSampleOfEveryGameVersion) {
    const char* bases[] = {"sample.phd",     "sample.tub", "sample.tr2", "sample.trg",
                           "sample_tr3.tr2", "sample.tr4", "sample.trc"};
    for (const char* base : bases) {
        SCOPED_TRACE(base);
        EditorOptions options;
        options.project_path = sample("sample.rmw");
        options.base_level = sample(base);
        options.neighbour = 2;
        TForm1 form(options);
        ASSERT_EQ(form.editor_state().base_level_file, sample(base));
        ASSERT_TRUE(form.base_level().is_loaded());
        ASSERT_GE(form.document().room_count, 2);
        EXPECT_GE(form.base_view().panels[0].entry_count, 40);
        EXPECT_EQ(form.scene().neighbour_room, 2);
        form.SetRenderMode(kTextured);
        const QImage frame = form.panel().read_offscreen_frame();
        // Each frame is kept as form_<base>.png in the working directory for inspection.
        frame.save(QDir::current().filePath(QString("form_%1.png").arg(base)));
        // More than 30% of the pixels drawn, and more than 100 colours among the sampled pixels.
        EXPECT_GT(drawn_share(frame), 0.3);
        // Textured faces show the base level's pictures, not the plain white of no texture.
        EXPECT_GT(distinct_colours(frame), 100);
    }
}

TEST_F(MainForm, TheSampleProjectOpensOnItsOwnSampleBaseLevel) {
    EditorOptions options;
    options.project_path = sample("sample.rmw");
    TForm1 form(options);
    EXPECT_TRUE(form.base_level().is_loaded());
    EXPECT_EQ(form.base_level().game_version, kTR4);
}

TEST_F(MainForm, ALeftClickOnASectorShowsItsColumnAndRowInTheStatusBar) {
    EditorOptions options;
    options.project_path = write_project(dir, sample("sample.tr4"));
    TForm1 form(options);
    // Solid mode and a straight-down view, so the middle of the panel falls on the floor of room
    // 1.
    form.SetRenderMode(kSolid);
    form.viewport().view_rotation[0] = 90;  // look straight down on the floors
    form.viewport().Redraw();
    const int cx = form.panel().panel_width() / 2, cy = form.panel().panel_height() / 2;
    // Calls the handler directly: left button, no modifiers, in panel coordinates.
    form.Panel1MouseDown(MouseButton::kLeft, {}, cx, cy);
    // The middle of a 6 x 6 room is the corner of sectors (3..4, 3..4); any of them will do.
    const QString text = form.status_text(0);
    EXPECT_TRUE(text.startsWith("Column:3") || text.startsWith("Column:4")) << text.toStdString();
    // Empty space picks nothing and changes nothing.
    form.Panel1MouseDown(MouseButton::kLeft, {}, 2, 2);
    EXPECT_EQ(form.status_text(0), text);
}

TEST_F(MainForm, KeysRotateZoomAndHomeCentresTheCameraAgain) {
    EditorOptions options;
    options.project_path = write_project(dir, sample("sample.tr4"));
    TForm1 form(options);
    TGLViewport& v = form.viewport();
    // Kept to check that Home restores the scale.
    const double scale = v.view_scale[0];
    form.FormKeyDown(Qt::Key_Left, {});
    form.FormKeyDown(Qt::Key_PageDown, {});
    form.FormKeyDown(Qt::Key_Plus, Qt::KeypadModifier);
    // Left changes rotation[1] to 3, PageDown changes rotation[0] to 360, and keypad plus adds 0.5
    // to the scale.
    EXPECT_EQ(v.view_rotation[1], 3);
    EXPECT_EQ(v.view_rotation[0], 360);
    EXPECT_DOUBLE_EQ(v.view_scale[0], scale + 0.5);
    form.FormKeyDown(Qt::Key_Home, {});
    EXPECT_EQ(v.view_rotation, (Vec3{0, 0, 0}));
    EXPECT_DOUBLE_EQ(v.view_scale[0], scale);
}

TEST_F(MainForm, MenuShortcutsTypedInTheViewReachTheMenu) {
    EditorOptions options;
    options.project_path = write_project(dir, sample("sample.tr4"));
    TForm1 form(options);
    const struct {
        Qt::Key key;
        uint8_t mode;
    } cases[] = {{Qt::Key_F6, kSolid}, {Qt::Key_F7, kTextured}, {Qt::Key_F5, kWireframe}};
    // Keys go to the GL panel, not the form, and still set the render mode. Each case switches
    // away from the mode the previous case set.
    for (const auto& c : cases) {
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
        QCoreApplication::sendEvent(&form.panel(), &press);
        EXPECT_EQ(form.scene().render_mode, c.mode);
    }
    // F2 turns perspective correction on.
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QCoreApplication::sendEvent(&form.panel(), &f2);
    EXPECT_TRUE(form.scene().perspective_correction);
}

TEST_F(MainForm, AnUnreadableBaseLevelLeavesNoBaseLevelFile) {
    EditorOptions options;
    options.project_path = write_project(dir, dir.path("missing.tr4"));
    // The refusal is shown in a message box; answer every box as soon as it is up, however
    // late in the form's construction it comes.
    QTimer answer;
    // The timer is started before the form is built, so it is running whenever the box appears
    // during construction; it is stopped right after.
    QObject::connect(&answer, &QTimer::timeout, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) box->accept();
    });
    answer.start(10);
    TForm1 form(options);
    answer.stop();
    // A base level that cannot be read leaves no file name and no loaded level.
    EXPECT_TRUE(form.editor_state().base_level_file.empty());
    EXPECT_FALSE(form.base_level().is_loaded());
}

}  // namespace
}  // namespace rw
