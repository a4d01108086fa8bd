// The secondary geometry window on sectors selected by clicks in selection mode: its adjusters,
// random surfaces, triangle pairs and the choices they read.

#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "editor_window_fixture.h"
#include "shell/secondary_geometry_window.h"

namespace rw {
namespace {

struct SecondaryGeometryWindow : test::EditorWindowFixture {
    void SetUp() override {
        EditorWindowFixture::SetUp();
        if (IsSkipped()) return;
        add_room(8, 8, 4, 20, 10, 20);
        look_down_on(1);
        window = form->windows().secondary_geometry;
    }
    void press(const char* name) {
        QTest::mouseClick(control<QAbstractButton>(window, name), Qt::LeftButton);
    }
    // The up or down arrow of an adjuster.
    void adjust(const char* name, bool up) {
        auto* updown = control<UpDown>(window, name);
        QTest::mouseClick(up ? updown->up() : updown->down(), Qt::LeftButton);
    }
    // Selection mode with sectors (3, 3) and (4, 5) selected by clicks.
    void select_two() {
        press("SpeedButton1");
        click_sector(1, 3, 3);
        click_sector(1, 4, 5);
    }

    TFsecoundary_Geometry* window = nullptr;
};

TEST_F(SecondaryGeometryWindow, SelectModeIsAToggleOfTheEditMode) {
    EXPECT_EQ(window->windowTitle(), "Secoundary Geometry Edit");
    auto* select = control<QPushButton>(window, "SpeedButton1");
    EXPECT_EQ(select->toolTip(), "Enable secoundary mode edit");
    press("SpeedButton1");
    EXPECT_EQ(form->scene().edit_mode, kSelectionMode);
    EXPECT_TRUE(select->isChecked());
    press("SpeedButton1");
    EXPECT_EQ(form->scene().edit_mode, kSectorMode);
    EXPECT_FALSE(select->isChecked());
}

TEST_F(SecondaryGeometryWindow, TheAdjustersMoveTheChosenEdgeOfTheSelectedFloorsAndCeilings) {
    select_two();
    ASSERT_EQ(sector(3, 3).selected, 1);
    adjust("UpDown1", true);  // All: the raise
    EXPECT_EQ(sector(3, 3).floor_raise, 1);
    EXPECT_EQ(sector(4, 5).floor_raise, 1);
    EXPECT_EQ(sector(5, 5).floor_raise, 0);
    press("RadioButton1");  // Front
    EXPECT_EQ(form->scene().marked_side, 1);
    adjust("UpDown1", true);
    EXPECT_EQ(sector(3, 3).floor_front, 1);
    adjust("UpDown2", true);  // the ceiling one click lower at the front
    EXPECT_EQ(sector(3, 3).ceiling_front, 1);
    // The floor's front may not go below the floor's base.
    adjust("UpDown1", false);
    adjust("UpDown1", false);
    adjust("UpDown1", false);
    EXPECT_EQ(sector(3, 3).floor_front, -1);
    EXPECT_EQ(sector(3, 3).floor_raise, 1);
    adjust("UpDown1", false);
    EXPECT_EQ(sector(3, 3).floor_front, -1);
}

TEST_F(SecondaryGeometryWindow, RandomTrianglePairsAndResetAllWorkOnTheSelection) {
    select_two();
    press("Button1");  // random floor, High Sel. 0: edges 0 or 1
    for (const Sector* s : {&sector(3, 3), &sector(4, 5)})
        for (const int edge : {s->floor_front, s->floor_back, s->floor_left, s->floor_right})
            EXPECT_TRUE(edge == 0 || edge == 1) << edge;
    press("RadioButton10");  // Both
    press("SpeedButton3");
    EXPECT_EQ(sector(3, 3).floor_split, 1);
    EXPECT_EQ(sector(4, 5).floor_split, 1);
    EXPECT_TRUE(control<QRadioButton>(window, "RadioButton8")->isChecked());  // Trian1
    press("RadioButton7");                                                    // Ceiling
    press("SpeedButton4");
    EXPECT_EQ(sector(3, 3).ceiling_split, 2);
    EXPECT_EQ(sector(5, 5).ceiling_split, 0);
    press("SpeedButton2");  // Reset All
    EXPECT_EQ(sector(3, 3).selected, 0);
    EXPECT_EQ(sector(4, 5).selected, 0);
}

}  // namespace
}  // namespace rw
