// The sector properties window: its values reach the click's stamp, the portal room spins clear
// each other as the user types, and a Ctrl+click shows the copied sector's values.

#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>

#include "editor_window_fixture.h"
#include "shell/sector_properties_window.h"

namespace rw {
namespace {

// Three rooms are added, so the room numbers 2 and 3 typed into the portal spins name rooms of the
// document; the view looks down on room 1, where click_sector stamps.
struct SectorPropertiesWindow : test::EditorWindowFixture {
    void SetUp() override {
        EditorWindowFixture::SetUp();
        if (IsSkipped()) return;
        add_room(8, 8, 4, 20, 10, 20);
        add_room(8, 8, 4, 27, 10, 20);
        add_room(8, 8, 4, 20, 14, 20);
        look_down_on(1);
        window = form->windows().sector_properties;
    }
    QSpinBox* spin(const char* name) { return control<QSpinBox>(window, name); }
    QCheckBox* box(const char* name) { return control<QCheckBox>(window, name); }
    // Types a number over the spin's text.
    void type(const char* name, int value) {
        // Selecting first makes the typed digits replace the spin's text: without it, typing 3
        // over a spin showing 2 would leave 23.
        spin(name)->selectAll();
        QTest::keyClicks(spin(name), QString::number(value));
    }

    QWidget* window = nullptr;
};

// The window as first shown: the three room spins range from 0 to 150 and start at 0, and the
// check boxes and radio button below start checked.
TEST_F(SectorPropertiesWindow, StartsAsDesignedWithItsHints) {
    EXPECT_EQ(window->windowTitle(), "Sector Properties");
    for (const char* name : {"SpinEdit1", "SpinEdit2", "SpinEdit3"}) {
        EXPECT_EQ(spin(name)->minimum(), 0);
        EXPECT_EQ(spin(name)->maximum(), 150);
        EXPECT_EQ(spin(name)->value(), 0);
    }
    EXPECT_EQ(spin("SpinEdit2")->toolTip(), "Sector will be colisional with a room at side");
    EXPECT_EQ(box("CheckBox12")->toolTip(), "Select mortal sector");
    EXPECT_EQ(box("CheckBox6")->text(), "Shapes    ");
    // CheckBox6 to CheckBox11 all start checked; the failure message names the box that does not.
    for (const char* name :
         {"CheckBox6", "CheckBox7", "CheckBox8", "CheckBox9", "CheckBox10", "CheckBox11"})
        EXPECT_TRUE(box(name)->isChecked()) << name;
    EXPECT_TRUE(control<QRadioButton>(window, "RadioButton1")->isChecked());
}

// Above and below may be set together, but side clears both: typing 3 into SpinEdit2 sets both
// other spins and room_above back to 0, and typing 2 into SpinEdit1 afterwards clears room_side
// again, in the spin and in the tool values alike.
TEST_F(SectorPropertiesWindow, TypingARoomInOneSpinClearsTheSpinsThatCannotGoWithIt) {
    type("SpinEdit1", 2);  // Room Above
    type("SpinEdit3", 3);  // Room Below
    EXPECT_EQ(form->tools().room_above, 2);
    EXPECT_EQ(form->tools().room_below, 3);
    type("SpinEdit2", 3);  // Room Side
    EXPECT_EQ(form->tools().room_side, 3);
    EXPECT_EQ(spin("SpinEdit1")->value(), 0);
    EXPECT_EQ(spin("SpinEdit3")->value(), 0);
    EXPECT_EQ(form->tools().room_above, 0);
    type("SpinEdit1", 2);
    EXPECT_EQ(spin("SpinEdit2")->value(), 0);
    EXPECT_EQ(form->tools().room_side, 0);
}

// Each control is set away from its default before the click, so each field of sector (3, 4) shows
// the window's value: room_side 2, climb_front 1, Metal as step_sound 2, death 1, and with
// CheckBox6 cleared the floor_raise stays 0.
TEST_F(SectorPropertiesWindow, TheWindowsValuesAreWhatAClickStamps) {
    type("SpinEdit2", 2);
    box("CheckBox1")->click();                               // climb Front
    control<QRadioButton>(window, "RadioButton3")->click();  // Metal
    box("CheckBox12")->click();                              // Death
    box("CheckBox6")->click();                               // no shapes
    click_sector(1, 3, 4);
    const Sector& s = sector(3, 4);
    EXPECT_EQ(s.room_side, 2);
    EXPECT_EQ(s.climb_front, 1);
    EXPECT_EQ(s.step_sound, 2);
    EXPECT_EQ(s.death, 1);
    EXPECT_EQ(s.floor_raise, 0);
}

// The sector's fields are set by hand, then a Ctrl+click on it fills the window: room_above 3
// reaches SpinEdit1, climb_back and climb_ceiling check CheckBox2 and CheckBox5, step_sound 3
// picks RadioButton4, and death checks CheckBox12, while the unset room_side and climb_front stay
// 0 and unchecked.
TEST_F(SectorPropertiesWindow, ACtrlClickShowsTheCopiedSectorInTheWindow) {
    Sector& s = sector(5, 5);
    s.room_above = 3;
    s.climb_back = 1;
    s.climb_ceiling = 1;
    s.step_sound = 3;
    s.death = 1;
    click_sector(1, 5, 5, Qt::ControlModifier);
    EXPECT_EQ(spin("SpinEdit1")->value(), 3);
    EXPECT_EQ(spin("SpinEdit2")->value(), 0);
    EXPECT_TRUE(box("CheckBox2")->isChecked());
    EXPECT_TRUE(box("CheckBox5")->isChecked());
    EXPECT_FALSE(box("CheckBox1")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(window, "RadioButton4")->isChecked());  // Grass
    EXPECT_TRUE(box("CheckBox12")->isChecked());
}

}  // namespace
}  // namespace rw
