// The room manager, its room dialog and the "Automatic Room Linking" dialog, driven through their
// buttons and the Rooms menu with the dialogs answered by script.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include "document/room_manager.h"
#include "editor_window_fixture.h"
#include "shell/add_rooms_dialog.h"
#include "shell/link_dialog.h"
#include "shell/portal_manager_window.h"
#include "shell/render_options_window.h"
#include "shell/room_manager_window.h"

namespace rw {
namespace {

// Helpers reach the room manager's list, any window's spin boxes and its push buttons by object
// name.
struct RoomManagerWindow : test::EditorWindowFixture {
    QListWidget* list() { return control<QListWidget>(form->windows().room_manager, "ListBox2"); }
    QSpinBox* spin(QWidget* window, const char* name) { return control<QSpinBox>(window, name); }
    void press(QWidget* window, const char* name) { control<QPushButton>(window, name)->click(); }

    // The room dialog answers with this size and name and then the button named.
    void answer_room_dialog(int rows, int columns, int height, const char* name,
                            const char* button = "Button1") {
        // The arguments are captured by value, so they outlive this call until the dialog runs.
        // The caption and whether the rebuild box CheckBox5 is shown are recorded first. The
        // pressed button's dialog result then decides run_modal's answer.
        dialogs->modal = [=, this](QDialog& d) {
            seen_caption = d.windowTitle().toStdString();
            seen_rebuild = !control<QCheckBox>(&d, "CheckBox5")->isHidden();
            spin(&d, "SpinEdit1")->setValue(rows);
            spin(&d, "SpinEdit2")->setValue(columns);
            spin(&d, "SpinEdit4")->setValue(height);
            control<QLineEdit>(&d, "Edit1")->setText(name);
            press(&d, button);
        };
    }

    std::vector<std::string> list_lines() {
        std::vector<std::string> lines;
        for (int i = 0; i < list()->count(); ++i)
            lines.push_back(list()->item(i)->text().toStdString());
        return lines;
    }

    std::string seen_caption;
    bool seen_rebuild = false;
};

// Rooms are added through both SpeedButton19 and the Rooms menu. The list follows creation order,
// and the newest room becomes current. The status reads "5x5x3" for 5 rows, 5 columns and height
// 3. The document counts as modified.
TEST_F(RoomManagerWindow, ARoomAddedThroughTheDialogIsInTheListAndCurrent) {
    answer_room_dialog(6, 8, 4, "Hall");
    press(form->windows().room_manager, "SpeedButton19");
    // The add dialog hides the rebuild box, which the properties dialog shows.
    EXPECT_EQ(seen_caption, kAddRoomCaption);
    EXPECT_FALSE(seen_rebuild);
    answer_room_dialog(5, 5, 3, "Cellar");
    action("AddRoom1")->trigger();  // the Rooms menu's "&Add Room"

    const LevelDocument& doc = form->document();
    ASSERT_EQ(doc.room_count, 2);
    EXPECT_EQ(list_lines(), (std::vector<std::string>{"Hall", "Cellar"}));
    EXPECT_EQ(list()->currentRow(), 1);
    EXPECT_EQ(doc.current_room, 2);
    EXPECT_EQ(doc.room(1).rows, 6);
    EXPECT_EQ(doc.room(1).columns, 8);
    EXPECT_EQ(doc.room(1).height, 4);
    EXPECT_EQ(form->status_text(1), "Room#2-->5x5x3");
    EXPECT_TRUE(form->isWindowModified());

    // A cancelled dialog adds nothing.
    answer_room_dialog(9, 9, 9, "Never", "Button2");
    press(form->windows().room_manager, "SpeedButton19");
    EXPECT_EQ(doc.room_count, 2);
    EXPECT_EQ(list()->count(), 2);
}

// Editing with an unchanged size only renames, with no question. A new size asks
// kResetRoomQuestion, and refusing it keeps 6 columns while the new name is still applied.
TEST_F(RoomManagerWindow, PropertiesRenameTheListLineAndANewSizeIsKeptOnlyAfterAYes) {
    add_room(6, 6, 3, 20, 10, 20);
    add_room(6, 6, 3, 30, 10, 20);
    look_down_on(1);
    list()->setCurrentRow(1);
    // Both the selection and the click signal are given, as a mouse click on the line would give
    // them.
    emit list()->itemClicked(list()->item(1));
    ASSERT_EQ(form->document().current_room, 2);

    answer_room_dialog(6, 6, 3, "Renamed");
    action("EditProperties1")->trigger();
    EXPECT_EQ(seen_caption, kRoomPropertiesCaption);
    EXPECT_TRUE(seen_rebuild);
    EXPECT_TRUE(dialogs->questions.empty());
    EXPECT_EQ(list_lines()[1], "Renamed");

    dialogs->confirm_answer = false;
    answer_room_dialog(9, 9, 3, "Wider");
    press(form->windows().room_manager, "SpeedButton20");
    ASSERT_EQ(dialogs->questions.size(), 1u);
    EXPECT_EQ(dialogs->questions[0], kResetRoomQuestion);
    EXPECT_EQ(room(2).columns, 6);
    EXPECT_EQ(list_lines()[1], "Wider");
}

// Clicking room 2's line makes it current. The status shows columns before rows, "5x4x2" for 4
// rows and 5 columns. The spins show the room's position even beyond their designed range, and
// showing it does not clamp pos_x. A spin change moves only the current room.
TEST_F(RoomManagerWindow, AListClickMakesTheRoomCurrentAndTheSpinsShowAndMoveIt) {
    add_room(6, 6, 3, 20, 10, 20);
    add_room(4, 5, 2, 230, 12, 40);  // sent beyond the spins' designed range
    look_down_on(1);
    QWidget* manager = form->windows().room_manager;
    list()->setCurrentRow(1);
    emit list()->itemClicked(list()->item(1));
    EXPECT_EQ(form->document().current_room, 2);
    EXPECT_EQ(form->status_text(1), "Room#2-->5x4x2");
    EXPECT_EQ(spin(manager, "SpinEdit5")->value(), 230);
    EXPECT_EQ(spin(manager, "SpinEdit6")->value(), 12);
    EXPECT_EQ(room(2).pos_x, 230);  // showing it kept it
    spin(manager, "SpinEdit7")->setValue(41);
    EXPECT_EQ(room(2).pos_z, 41);
    EXPECT_EQ(room(1).pos_z, 20);
}

// SpinEdit4 on the render options window chooses room 2 as the neighbour. A cancelled linking
// dialog adds nothing. "LINK" at the front adds one portal view to each room, marks the meeting
// sectors with the other room's number and lists "Portal #1". "At Left" is refused with one
// message.
TEST_F(RoomManagerWindow, TwoRoomsAreLinkedFromTheLinkingDialog) {
    // The current room, and its neighbour in front of it overlapping by two sectors.
    add_room(10, 10, 3, 1, 10, 0);
    add_room(12, 12, 5, 0, 10, 8);
    look_down_on(1);
    spin(form->windows().render_options, "SpinEdit4")->setValue(2);  // "Neighbor"

    dialogs->modal = [this](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Automatic Room Linking");
        EXPECT_EQ(control<QComboBox>(&d, "ComboBox1")->currentText(), "At Front");
        press(&d, "Button2");  // "CANCEL"
    };
    action("ShowTolbar1")->trigger();
    EXPECT_EQ(room(1).portal_view_count, 0);

    dialogs->modal = [this](QDialog& d) { press(&d, "Button1"); };  // "LINK", "At Front"
    action("ShowTolbar1")->trigger();
    ASSERT_EQ(room(1).portal_view_count, 1);
    ASSERT_EQ(room(2).portal_view_count, 1);
    const PortalView& mine = room(1).portal_views[0];
    EXPECT_EQ(mine.view_room, 2);
    EXPECT_EQ(mine.width, 8);
    EXPECT_EQ(mine.row, 10);
    EXPECT_EQ(room(1).sector(5, 10).room_side, 2);
    EXPECT_EQ(room(2).sector(5, 1).room_side, 1);
    EXPECT_EQ(room(2).portal_views[0].column, 3);
    EXPECT_TRUE(dialogs->messages.empty());
    // The portal views manager lists the new view of the current room.
    auto* views = control<QListWidget>(form->windows().portal_manager, "ListBox1");
    ASSERT_EQ(views->count(), 1);
    EXPECT_EQ(views->item(0)->text(), "Portal #1");

    // A side where the rooms do not meet is refused with its message, both rooms unchanged.
    const Room before = room(1);
    dialogs->modal = [this](QDialog& d) {
        control<QComboBox>(&d, "ComboBox1")->setCurrentIndex(2);  // "At Left"
        press(&d, "Button1");
    };
    action("ShowTolbar1")->trigger();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(room(1).portal_view_count, before.portal_view_count);
}

}  // namespace
}  // namespace rw
