/*
 * Drives the static mesh window of an editor opened on the sample project, whose base level must
 * be loaded. The list's lines come from the base level's static meshes, and a click on one sets
 * the selected mesh and redraws an offscreen preview, which is read back as an image and measured
 * by colour count and by the share of non-black pixels. Other tests check that the preview's GL
 * context sees the main view's texture names, toggle static mesh mode, push tool values into the
 * window through Apply, and edit the current room's ornaments with the Replace, Rotate and Delete
 * buttons.
 */
#include "shell/static_mesh_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <set>

#include "gl_test_environment.h"
#include "shell/main_form.h"

namespace rw {
namespace {

std::string sample(const char* name) {
    return std::string(RW_SAMPLES_DIR) + "/" + name;
}

// Counts distinct QRgb values, alpha included; the set drops repeats, so a face of one flat colour
// adds only one.
int distinct_colours(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

// Share of pixels whose RGB is not zero, alpha masked off, so black counts as undrawn: 400 such
// pixels in a 100 x 100 image give 0.04.
double drawn_share(const QImage& image) {
    int64_t drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += (image.pixel(x, y) & 0xFFFFFF) != 0;
    return static_cast<double>(drawn) / (image.width() * image.height());
}

// Scrolling first puts the item inside the viewport, so the centre of its visual rectangle is a
// point the click can reach.
void click_line(QListWidget* list, int line) {
    QListWidgetItem* item = list->item(line);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(item).center());
}

struct StaticMeshWindow : testing::Test {
    void SetUp() override {
        REQUIRE_DISPLAY();
        EditorOptions options;
        options.project_path = sample("sample.rmw");
        form = std::make_unique<TForm1>(options);
        // The mesh list, the preview's pictures and the texture names all come from the base
        // level, so the tests stop here when it did not load.
        ASSERT_TRUE(form->base_level().is_loaded());
        window = form->windows().static_mesh;
    }
    void TearDown() override { form.reset(); }

    std::unique_ptr<TForm1> form;
    Tfstatic_mesh* window = nullptr;
};

// The list has one line per static mesh, numbered from 0, so the last line reads Static
// Mesh#(count - 1).
TEST_F(StaticMeshWindow, ListsTheBaseLevelsStaticMeshesAndPreviewsTheChosenOneTextured) {
    QListWidget* list = window->mesh_list();
    const int count = form->base_level().num_static_meshes;
    ASSERT_GE(count, 2);
    ASSERT_EQ(list->count(), count);
    EXPECT_EQ(list->item(count - 1)->text(), QString("Static Mesh#%1").arg(count - 1));
    EXPECT_EQ(form->tools().mesh_count, count);

    for (int line : {1, 0}) {
        SCOPED_TRACE(line);
        click_line(list, line);
        EXPECT_EQ(form->tools().selected_mesh, line);
        const QImage frame = window->preview_panel().read_offscreen_frame();
        frame.save(QString("static_mesh_preview_%1.png").arg(line));
        // "Auto" centred the mesh: it fills a good part of the preview and no edge cuts it.
        EXPECT_GT(drawn_share(frame), 0.03);
        // Two-pixel strips along the top and bottom must be all black.
        EXPECT_EQ(drawn_share(frame.copy(0, 0, frame.width(), 2)), 0);
        EXPECT_EQ(drawn_share(frame.copy(0, frame.height() - 2, frame.width(), 2)), 0);
        // Its faces carry the base level's pictures, uploaded once into the main view's
        // context; a face without its texture is one flat colour.
        EXPECT_GT(distinct_colours(frame), 8);
    }
}

// The preview's context is made current before querying and released afterwards; object texture
// names run from 1 to the texture count, 4000 and 4008 also exist, and the name one past the count
// does not.
TEST_F(StaticMeshWindow, ThePreviewSharesTheMainViewsTextureNames) {
    window->preview_panel().make_current();
    QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
    const int textures = form->base_level().num_object_textures;
    for (GLuint name : {1u, static_cast<GLuint>(textures), 4000u, 4008u}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(gl->glIsTexture(name));
    }
    EXPECT_FALSE(gl->glIsTexture(static_cast<GLuint>(textures) + 1));
    window->preview_panel().done_current();
}

TEST_F(StaticMeshWindow, EnabledTurnsStaticMeshModeOnAndOff) {
    QPushButton* enabled = window->enabled_button();
    QTest::mouseClick(enabled, Qt::LeftButton);
    EXPECT_EQ(form->scene().edit_mode, kStaticMeshMode);
    EXPECT_TRUE(enabled->isChecked());
    QTest::mouseClick(enabled, Qt::LeftButton);
    EXPECT_EQ(form->scene().edit_mode, kSectorMode);
    EXPECT_FALSE(enabled->isChecked());
}

// Tool values set outside the window reach it through Apply with refresh_tools: the spins show 300
// and -1 as they are, alignment 3 shows Right, high stays 300 in the tool values, and the
// preview's bounds change for mesh 2.
TEST_F(StaticMeshWindow, AnOrnamentLoadedIntoTheToolValuesIsShownAndItsMeshCentred) {
    const Vec3 before = window->preview().bounds_max;
    ToolValues& t = form->tools();
    t.selected_mesh = 2;
    t.high = 300;  // beyond the spin's designed range: shown as it is
    t.red = -1, t.green = 5, t.blue = 31;
    t.alignment = 3;
    EditResult result;
    result.refresh_tools = true;
    form->Apply(result);
    EXPECT_EQ(window->mesh_list()->currentRow(), 2);
    EXPECT_EQ(window->high_spin()->value(), 300);
    EXPECT_EQ(window->colour_spin(0)->value(), -1);
    EXPECT_EQ(window->colour_spin(1)->value(), 5);
    EXPECT_EQ(window->colour_spin(2)->value(), 31);
    EXPECT_EQ(window->alignment_list()->currentText(), "Right");
    EXPECT_EQ(t.high, 300);
    EXPECT_NE(window->preview().bounds_max, before);
}

// With current_ornament 1, the buttons act on ornaments[0]; the button lambda finds each button by
// its caption and records a failure when none matches.
TEST_F(StaticMeshWindow, ReplaceRotateAndDeleteWorkOnTheCurrentRoomsCurrentOrnament) {
    Room& room = form->document().room(form->document().current_room);
    ASSERT_GE(room.ornament_count, 2);
    ASSERT_EQ(room.current_ornament, 1);
    const int count = room.ornament_count;
    const Ornament last = room.ornaments[static_cast<size_t>(count - 1)];
    auto button = [&](const char* caption) {
        for (QPushButton* b : window->findChildren<QPushButton*>())
            if (b->text() == caption) return b;
        ADD_FAILURE() << caption;
        return static_cast<QPushButton*>(nullptr);
    };

    click_line(window->mesh_list(), 3);
    QSpinBox* high = window->high_spin();
    high->setFocus();
    high->selectAll();
    QTest::keyClicks(high, "2");
    QTest::mouseClick(button("Replace"), Qt::LeftButton);
    EXPECT_EQ(room.ornaments[0].mesh, 3);
    EXPECT_EQ(room.ornaments[0].lift, 2);
    EXPECT_EQ(room.ornaments[0].rotation, 0);

    // Eight turns of 45 degrees come back to where they started.
    for (int turn = 1; turn <= 8; ++turn) {
        // Each turn adds one eighth of a turn, kept in the room and in the tool values alike: the
        // eighth turn gives 8 % 8 = 0.
        QTest::mouseClick(button("Rotate"), Qt::LeftButton);
        EXPECT_EQ(room.ornaments[0].rotation, turn % 8);
        EXPECT_EQ(form->tools().ornament_rotation, turn % 8);
    }

    // The last ornament takes the deleted one's place.
    QTest::mouseClick(button("Delete"), Qt::LeftButton);
    // Delete shortens the list by one and moves the former last ornament into slot 0.
    EXPECT_EQ(room.ornament_count, count - 1);
    EXPECT_EQ(room.ornaments[0].mesh, last.mesh);
    EXPECT_EQ(room.ornaments[0].row, last.row);
    EXPECT_EQ(room.ornaments[0].column, last.column);
}

}  // namespace
}  // namespace rw
