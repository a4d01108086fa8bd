// The portals view manager: its buttons add, replace and delete the current room's views, its
// list follows the current room, and a view as room linking writes it shows unchanged.

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include "editor_window_fixture.h"
#include "shell/portal_manager_window.h"

namespace rw {
namespace {

// Drives the portals view manager tool window through its own controls and checks the current
// room's portal views in the document. Setup adds two rooms, looks down on room 1 and finds the
// window and its list by object name. Helpers type values into spin boxes and click buttons by
// object name, and `lines()` reads back every list line, so each test compares what the window
// shows with the room data after each press.
struct PortalManagerWindow : test::EditorWindowFixture {
    void SetUp() override {
        EditorWindowFixture::SetUp();
        // A skipped base setup leaves no form to look up the window in.
        if (IsSkipped()) return;
        add_room(8, 8, 4, 20, 10, 20);
        add_room(8, 8, 4, 27, 10, 20);
        look_down_on(1);
        window = form->windows().portal_manager;
        list = control<QListWidget>(window, "ListBox1");
    }
    QSpinBox* spin(const char* name) { return control<QSpinBox>(window, name); }
    void press(const char* name) { control<QPushButton>(window, name)->click(); }
    void set(const char* name, int value) {
        QSpinBox* s = spin(name);
        // Selecting first makes the typed digits replace the old value instead of joining it.
        s->selectAll();
        QTest::keyClicks(s, QString::number(value));
    }
    QStringList lines() const {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }

    QWidget* window = nullptr;
    QListWidget* list = nullptr;
};

TEST_F(PortalManagerWindow, AddReplaceAndDeleteWorkOnTheCurrentRoomsViews) {
    EXPECT_EQ(window->windowTitle(), "Portals View Manager");
    set("SpinEdit9", 2);
    set("SpinEdit8", 6);
    set("SpinEdit10", 4);
    auto* type = control<QComboBox>(window, "ComboBox1");
    EXPECT_EQ(type->currentText(), "Front");
    press("Button1");
    press("Button1");
    EXPECT_EQ(lines(), QStringList({"Portal #1", "Portal #2"}));
    // The line of the view just added becomes current, so after two adds it is row 1.
    EXPECT_EQ(list->currentRow(), 1);
    const PortalView& second = room(1).portal_views[1];
    // The values typed into SpinEdit9, SpinEdit8 and SpinEdit10 (2, 6, 4) come back as view_room,
    // width and view_height.
    EXPECT_EQ(second.view_room, 2);
    EXPECT_EQ(second.width, 6);
    EXPECT_EQ(second.view_height, 4);

    // A view placed by Shift+Ctrl+click keeps its place when replaced.
    click_sector(1, 3, 2, Qt::ShiftModifier | Qt::ControlModifier);
    set("SpinEdit8", 5);
    press("Button2");
    EXPECT_EQ(room(1).portal_views[1].width, 5);
    EXPECT_EQ(room(1).portal_views[1].column, 3);
    EXPECT_EQ(room(1).portal_views[1].row, 2);

    // Delete takes the last view, whichever line is selected.
    list->setCurrentRow(0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    press("Button3");
    EXPECT_EQ(lines(), QStringList({"Portal #1"}));
    EXPECT_EQ(room(1).portal_view_count, 1);
}

TEST_F(PortalManagerWindow, AddRefusesTheCurrentRoomWithTheErrorMessage) {
    set("SpinEdit9", 1);
    press("Button1");
    // The destination room equals the current room 1, so the add is refused and nothing is stored
    // or listed.
    EXPECT_EQ(dialogs->messages.back(), "Error - Invalid Room number specified... ");
    EXPECT_EQ(room(1).portal_view_count, 0);
    EXPECT_EQ(list->count(), 0);
}

TEST_F(PortalManagerWindow, TheListFollowsTheCurrentRoomAndALinkedViewShowsUnchanged) {
    // Room 2 is two sectors wide in its views as linking writes them: width 0, a wall 63 high.
    room(2).portal_view_count = 2;
    room(2).portal_views[0] = PortalView{kFacingBack, 0, 1, 0, 63, 1, 2};
    room(2).portal_views[1] = PortalView{kFacingFloor, 0, 1, 4, 5, 3, 2};
    look_down_on(2);
    EXPECT_EQ(lines(), QStringList({"Portal #1", "Portal #2"}));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    // Clicking the first line loads its stored width 0 and height 63 into the spin boxes as they
    // are.
    EXPECT_EQ(spin("SpinEdit8")->value(), 0);
    EXPECT_EQ(spin("SpinEdit10")->value(), 63);
    EXPECT_EQ(control<QComboBox>(window, "ComboBox1")->currentText(), "Back");
    // Replacing with those loaded values writes back width 0 and height 63 as linking left them.
    press("Button2");
    const PortalView& view = room(2).portal_views[0];
    EXPECT_EQ(view.width, 0);
    EXPECT_EQ(view.view_height, 63);
    look_down_on(1);
    // Room 1 has no views, so switching to it empties the list.
    EXPECT_EQ(list->count(), 0);
}

}  // namespace
}  // namespace rw
