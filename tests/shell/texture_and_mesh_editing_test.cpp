// The texture and mesh windows at work with the view, the way a user does it: a texture clicked
// in the texture panel is what the next click in the view lays on a floor, and a static mesh
// chosen in the static mesh manager is what a click in static mesh mode places.

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include "editor_window_fixture.h"
#include "shell/selected_textures_window.h"
#include "shell/static_mesh_window.h"
#include "shell/texture_panel_window.h"

namespace rw {
namespace {

struct TextureAndMeshEditing : test::EditorWindowFixture {
    void SetUp() override {
        EditorWindowFixture::SetUp();
        if (IsSkipped()) return;
        form->editor_state().base_level_file = std::string(RW_SAMPLES_DIR) + "/sample.tr4";
        ASSERT_EQ(form->LoadBaseLevel(), 0);
        add_room(8, 8, 4, 20, 10, 20);
        look_down_on(1);
    }
};

TEST_F(TextureAndMeshEditing, ATextureClickedInTheTexturePanelIsLaidOnTheNextSectorClicked) {
    TFpanel1& panel = *form->windows().texture_panel;
    panel.show();
    // The third cell of the fourth row of the 64 x 64 panel: the pointer over it names it.
    QLabel* picture = panel.picture(0);
    const QPoint cell(2 * 65 + 30, 3 * 65 + 30);
    QTest::mouseMove(picture, cell);
    const QString caption = panel.windowTitle();
    ASSERT_TRUE(caption.startsWith("TEXTURA# ")) << caption.toStdString();
    const int texture = caption.mid(9).toInt();
    ASSERT_GT(texture, 4) << "not one of the textures selected at start";

    QTest::mouseClick(picture, Qt::LeftButton, {}, cell);
    EXPECT_EQ(form->windows().textures->spin(0)->value(), texture);

    click_sector(1, 4, 5);
    EXPECT_EQ(sector(4, 5).floor_texture, texture);
    EXPECT_EQ(sector(4, 5).floor_texture2, texture);
    EXPECT_NE(sector(3, 5).floor_texture, texture) << "only the sector clicked";
}

TEST_F(TextureAndMeshEditing, AStaticMeshChosenInTheManagerIsPlacedByAClickInStaticMeshMode) {
    Tfstatic_mesh& manager = *form->windows().static_mesh;
    manager.show();
    QListWidget* list = manager.mesh_list();
    ASSERT_GT(list->count(), 2);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(2)).center());
    QTest::mouseClick(manager.enabled_button(), Qt::LeftButton);
    ASSERT_EQ(form->scene().edit_mode, kStaticMeshMode);
    manager.high_spin()->setValue(3);

    click_sector(1, 4, 5);
    ASSERT_EQ(room(1).ornament_count, 1);
    const Ornament& placed = room(1).ornaments[0];
    EXPECT_EQ(placed.mesh, 2);
    EXPECT_EQ(placed.column, 4);
    EXPECT_EQ(placed.row, 5);
    EXPECT_EQ(placed.lift, 3);

    // Released, a click is a sector click again and places nothing.
    QTest::mouseClick(manager.enabled_button(), Qt::LeftButton);
    EXPECT_NE(form->scene().edit_mode, kStaticMeshMode);
    click_sector(1, 2, 2);
    EXPECT_EQ(room(1).ornament_count, 1);
}

}  // namespace
}  // namespace rw
