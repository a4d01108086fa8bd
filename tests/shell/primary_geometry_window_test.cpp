// The primary geometry window: one of twelve shape buttons is down, its shape is what a click
// stamps in the chosen direction, and each button's picture shows its own shape.

#include <QRadioButton>
#include <QToolButton>
#include <set>

#include "editor_window_fixture.h"
#include "shell/primary_geometry_window.h"

namespace rw {
namespace {

struct PrimaryGeometryWindow : test::EditorWindowFixture {
    void SetUp() override {
        EditorWindowFixture::SetUp();
        if (IsSkipped()) return;
        add_room(8, 8, 4, 20, 10, 20);
        look_down_on(1);
        window = form->windows().primary_geometry;
    }
    QToolButton* shape(const char* name) { return control<QToolButton>(window, name); }

    TFPrimary_Geometry* window = nullptr;
};

TEST_F(PrimaryGeometryWindow, TheChosenShapeButtonIsTheOneDownAndAClickStampsItsShape) {
    EXPECT_EQ(window->windowTitle(), "Primary geometry Edit");
    EXPECT_TRUE(shape("SpeedButton5")->isChecked());
    EXPECT_EQ(shape("SpeedButton1")->text(), "WALL");
    QTest::mouseClick(shape("SpeedButton13"), Qt::LeftButton);  // shape 6
    EXPECT_EQ(form->editor_state().current_shape, 6);
    EXPECT_TRUE(shape("SpeedButton13")->isChecked());
    EXPECT_FALSE(shape("SpeedButton5")->isChecked());
    click_sector(1, 3, 3);
    EXPECT_EQ(sector(3, 3).floor_front, 2);
    EXPECT_EQ(sector(3, 3).floor_back, 4);

    QTest::mouseClick(control<QRadioButton>(window, "RadioButton2"), Qt::LeftButton);
    EXPECT_TRUE(form->tools().left_right);
    click_sector(1, 5, 5);
    EXPECT_EQ(sector(5, 5).floor_left, 2);
    EXPECT_EQ(sector(5, 5).floor_right, 4);

    QTest::mouseClick(shape("SpeedButton1"), Qt::LeftButton);  // "WALL"
    EXPECT_EQ(form->editor_state().current_shape, 12);
    click_sector(1, 4, 6);
    EXPECT_EQ(sector(4, 6).floor_base, 4);
}

TEST_F(PrimaryGeometryWindow, EachButtonShowsItsOwnShapeAndTheSlopesFollowTheDirection) {
    auto picture = [&](int n) { return window->shape_button(n)->icon().pixmap(40, 34).toImage(); };
    std::vector<QImage> back_front;
    for (int n = 1; n <= 12; ++n)
        back_front.push_back(picture(n));
    for (int a = 0; a < 12; ++a)
        for (int b = a + 1; b < 12; ++b)
            EXPECT_NE(back_front[a], back_front[b]) << "shapes " << a + 1 << " and " << b + 1;
    QTest::mouseClick(control<QRadioButton>(window, "RadioButton2"), Qt::LeftButton);
    for (int n = 1; n <= 12; ++n) {
        const bool sloped = n >= 5 && n <= 10;
        EXPECT_EQ(picture(n) != back_front[static_cast<size_t>(n - 1)], sloped) << "shape " << n;
    }
}

}  // namespace
}  // namespace rw
