// The render options window: the render mode in step with the View menu, the scene switches, and
// the base height and replicate counts a click reads.

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>

#include "editor_window_fixture.h"
#include "shell/render_options_window.h"

namespace rw {
namespace {

// Builds two rooms, puts room 1 in view and keeps the render options window for the tests.
struct RenderOptionsWindow : test::EditorWindowFixture {
    void SetUp() override {
        EditorWindowFixture::SetUp();
        if (IsSkipped()) return;
        add_room(8, 8, 4, 20, 10, 20);
        add_room(8, 8, 4, 27, 10, 20);
        look_down_on(1);
        window = form->windows().render_options;
    }
    QSpinBox* spin(const char* name) { return control<QSpinBox>(window, name); }
    void type(const char* name, int value) {
        // Selecting everything first makes the typed digits replace the old value rather than
        // append to it. The value is entered through the keyboard, as a user would.
        spin(name)->selectAll();
        QTest::keyClicks(spin(name), QString::number(value));
    }

    QWidget* window = nullptr;
};

// The radios and the View menu stay in step both ways. RadioButton3 sets textured mode and checks
// Textured1, and Wireframe1 checks RadioButton1 and clears RadioButton3.
TEST_F(RenderOptionsWindow, TheRenderModeRadiosAndTheViewMenuShowTheSameMode) {
    EXPECT_EQ(window->windowTitle(), "Render Options");
    QTest::mouseClick(control<QRadioButton>(window, "RadioButton3"), Qt::LeftButton);
    EXPECT_EQ(form->scene().render_mode, kTextured);
    EXPECT_TRUE(action("Textured1")->isChecked());
    action("Wireframe1")->trigger();
    EXPECT_TRUE(control<QRadioButton>(window, "RadioButton1")->isChecked());
    EXPECT_FALSE(control<QRadioButton>(window, "RadioButton3")->isChecked());
}

// SpinEdit1, SpinEdit2 and SpinEdit4 set the first shown row, the first shown column and the
// neighbour room. The two check boxes hide the neighbour and the portals.
TEST_F(RenderOptionsWindow, TheSwitchesSetTheScene) {
    type("SpinEdit1", 3);
    type("SpinEdit2", 4);
    type("SpinEdit4", 2);
    QTest::mouseClick(control<QCheckBox>(window, "CheckBox1"), Qt::LeftButton);
    QTest::mouseClick(control<QCheckBox>(window, "CheckBox2"), Qt::LeftButton);
    const tr_scene& scene = form->scene();
    EXPECT_EQ(scene.show_from_row, 3);
    EXPECT_EQ(scene.show_from_column, 4);
    EXPECT_EQ(scene.neighbour_room, 2);
    EXPECT_TRUE(scene.hide_neighbour);
    EXPECT_TRUE(scene.hide_portals);
}

TEST_F(RenderOptionsWindow, AClickStampsTheReplicatedBlockAtTheHighSelBase) {
    // The High Sel spin allows heights up to 64.
    EXPECT_EQ(spin("SpinEdit6")->maximum(), 64);
    type("SpinEdit6", 2);  // High Sel.
    type("SpinEdit5", 2);  // Replicate Row
    type("SpinEdit3", 3);  // Replicate Col
    // A click at column 6, row 6 stamps a block of 3 columns by 2 rows, each with base 2 and raise
    // 4.
    click_sector(1, 6, 6);
    for (int c = 6; c <= 8; ++c)
        for (int r = 6; r <= 8; ++r) {
            SCOPED_TRACE(testing::Message() << c << ", " << r);
            // Columns 6 to 8 and rows 6 to 7 give 6 stamped sectors out of the 9 checked. Row 8
            // must stay untouched.
            const bool stamped = r <= 7;  // columns 6..8, rows 6..7
            EXPECT_EQ(sector(c, r).floor_base == 2 && sector(c, r).floor_raise == 4, stamped);
        }
}

}  // namespace
}  // namespace rw
