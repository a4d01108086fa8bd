// Clicks and keys in the main window's view, given the way a user gives them: mouse clicks on
// the view where a sector is drawn, with the modifier keys held, and keys typed to the window.

#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <cstring>
#include <functional>

#include "editor_window_fixture.h"
#include "shell/render_options_window.h"
#include "shell/secondary_geometry_window.h"
#include "shell/sector_properties_window.h"

namespace rw {
namespace {

// kNone is of the flags type while the three others are single modifiers, so combinations such as
// kAlt | kShift also give flags.
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifier kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifier kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifier kAlt = Qt::AltModifier;

// Room 1 is 8 x 8 sectors, room 2 its neighbour on the right; the view looks down on room 1.
struct ViewEditing : test::EditorWindowFixture {
    void SetUp() override {
        EditorWindowFixture::SetUp();
        // When the base set-up skipped the test for want of a display, no rooms are added.
        if (IsSkipped()) return;
        add_room(8, 8, 4, 20, 10, 20);
        add_room(6, 6, 4, 27, 10, 20);
        look_down_on(1);
    }

    void press(QWidget* window, const char* button) {
        control<QPushButton>(window, button)->click();
    }

    // Compares the whole Room byte for byte, so any changed field fails the check, not only the
    // fields a case looks at.
    bool same_room(const Room& a, const Room& b) { return std::memcmp(&a, &b, sizeof(Room)) == 0; }
};

// prepare may be empty, in which case the loop skips it. check receives room 1 as it was just
// before the click.
struct ClickCase {
    const char* what;
    Qt::KeyboardModifiers modifiers;
    std::function<void(ViewEditing&)> prepare;
    std::function<void(ViewEditing&, const Room& before)> check;
};

TEST_F(ViewEditing, ASectorClickDoesWhatTheEditModeAndTheModifierKeysSay) {
    // The checks repeat 4 and 5 themselves, since their lambdas capture nothing.
    const int c = 4, r = 5;
    const ClickCase cases[] = {
        {"sector mode: floor stamp",
         kNone,
         {},
         [](ViewEditing& t, const Room&) { EXPECT_EQ(t.sector(4, 5).floor_raise, 4); }},
        {"sector mode, Shift: ceiling stamp",
         kShift,
         {},
         [](ViewEditing& t, const Room&) {
             EXPECT_EQ(t.sector(4, 5).ceiling_raise, 4);
             EXPECT_EQ(t.sector(4, 5).floor_raise, 0);
         }},
        {"sector mode, Ctrl: copy",
         kCtrl,
         {},
         [](ViewEditing& t, const Room& before) {
             // Ctrl leaves the room as it was, copies the whole sector into the clipboard, and
             // reports the copy in status panel 0.
             EXPECT_TRUE(t.same_room(t.room(1), before));
             EXPECT_EQ(std::memcmp(&t.form->editor_state().sector_clipboard, &t.sector(4, 5),
                                   sizeof(Sector)),
                       0);
             EXPECT_EQ(t.form->status_text(0), "Column:4 Row:5 copied");
         }},
        {"sector mode, Alt: paste the floor half", kAlt,
         [](ViewEditing& t) {
             // Floor 2 and ceiling 3 differ from each other and from the clicked sector's 0, so
             // each check can tell which half was pasted.
             t.form->editor_state().sector_clipboard = t.sector(2, 2);
             t.form->editor_state().sector_clipboard.floor_raise = 2;
             t.form->editor_state().sector_clipboard.ceiling_raise = 3;
         },
         [](ViewEditing& t, const Room&) {
             EXPECT_EQ(t.sector(4, 5).floor_raise, 2);
             EXPECT_EQ(t.sector(4, 5).ceiling_raise, 0);
         }},
        {"sector mode, Alt+Shift: paste the ceiling half", kAlt | kShift,
         [](ViewEditing& t) {
             t.form->editor_state().sector_clipboard = t.sector(2, 2);
             t.form->editor_state().sector_clipboard.floor_raise = 2;
             t.form->editor_state().sector_clipboard.ceiling_raise = 3;
         },
         [](ViewEditing& t, const Room&) {
             EXPECT_EQ(t.sector(4, 5).floor_raise, 0);
             EXPECT_EQ(t.sector(4, 5).ceiling_raise, 3);
         }},
        {"sector mode, Shift+Ctrl: the selected portal view's place", kShift | kCtrl,
         [](ViewEditing& t) {
             // One portal view is set up and picked through portal_line 0; the click must move it
             // to column 4, row 5.
             t.room(1).portal_view_count = 1;
             t.room(1).portal_views[0] = PortalView{kFacingFront, 0, 2, 3, 3, 0, 0};
             t.form->tools().portal_line = 0;
         },
         [](ViewEditing& t, const Room&) {
             EXPECT_EQ(t.room(1).portal_views[0].column, 4);
             EXPECT_EQ(t.room(1).portal_views[0].row, 5);
         }},
        {"sector mode, Shift+Ctrl+Alt: Lara's start",
         kShift | kCtrl | kAlt,
         {},
         [](ViewEditing& t, const Room&) {
             const LevelDocument& doc = t.form->document();
             EXPECT_EQ(doc.lara_room, 1);
             EXPECT_EQ(doc.lara_column, 4);
             EXPECT_EQ(doc.lara_row, 5);
         }},
        {"sector mode, Ctrl+Alt: nothing but the undo snapshot",
         kCtrl | kAlt,
         {},
         [](ViewEditing& t, const Room& before) {
             // The room is unchanged, yet undo_room equals it: the snapshot is taken even though
             // no edit follows.
             EXPECT_TRUE(t.same_room(t.room(1), before));
             EXPECT_TRUE(t.same_room(t.form->editor_state().undo_room, before));
         }},
        {"selection mode: the sector's mark", kNone,
         [](ViewEditing& t) { t.press(t.form->windows().secondary_geometry, "SpeedButton1"); },
         [](ViewEditing& t, const Room&) {
             // In selection mode a plain click only marks the sector. It starts no block and takes
             // no undo snapshot.
             EXPECT_EQ(t.sector(4, 5).selected, 1);
             EXPECT_FALSE(t.form->editor_state().block_corner_pending);
             EXPECT_TRUE(t.form->editor_state().undo_room.empty());
         }},
        {"selection mode, Shift: the mark and a block's first corner", kShift,
         [](ViewEditing& t) { t.press(t.form->windows().secondary_geometry, "SpeedButton1"); },
         [](ViewEditing& t, const Room&) {
             EXPECT_EQ(t.sector(4, 5).selected, 1);
             // Shift also makes this sector a block's first corner, leaving the block waiting for
             // its second.
             EXPECT_TRUE(t.form->editor_state().block_corner_pending);
         }},
        {"static mesh mode: a new ornament", kNone,
         [](ViewEditing& t) {
             // With two meshes and mesh 1 picked, the new ornament must use mesh 1.
             t.form->scene().edit_mode = kStaticMeshMode;
             t.form->tools().mesh_count = 2;
             t.form->tools().selected_mesh = 1;
         },
         [](ViewEditing& t, const Room&) {
             ASSERT_EQ(t.room(1).ornament_count, 1);
             EXPECT_EQ(t.room(1).ornaments[0].mesh, 1);
             EXPECT_EQ(t.room(1).ornaments[0].column, 4);
             EXPECT_EQ(t.room(1).ornaments[0].row, 5);
         }},
        {"static mesh mode, Shift: the current ornament moves", kShift,
         [](ViewEditing& t) {
             t.form->scene().edit_mode = kStaticMeshMode;
             Room& room = t.room(1);
             room.ornament_count = 1;
             room.ornaments[0] = Ornament{};
             room.ornaments[0].column = 2;
             room.ornaments[0].row = 2;
             // current_ornament counts from 1, so 1 names ornaments[0], which is the entry checked
             // after the move.
             room.current_ornament = 1;
         },
         [](ViewEditing& t, const Room&) {
             ASSERT_EQ(t.room(1).ornament_count, 1);
             EXPECT_EQ(t.room(1).ornaments[0].column, 4);
             EXPECT_EQ(t.room(1).ornaments[0].row, 5);
         }},
    };
    for (const ClickCase& k : cases) {
        SCOPED_TRACE(k.what);
        // Each case starts from a fresh set-up, so one case's edits and mode never reach the next.
        SetUp();
        if (k.prepare) k.prepare(*this);
        // The baseline is taken after prepare, so prepared changes count as the state before the
        // click.
        const Room before = room(1);
        click_sector(1, c, r, k.modifiers);
        k.check(*this, before);
        const EditorState& state = form->editor_state();
        // Whatever the mode and modifiers, the click always picks the clicked sector.
        EXPECT_EQ(state.selected_column, c);
        EXPECT_EQ(state.selected_row, r);
    }
}

TEST_F(ViewEditing, AClickOnTheNeighbourRoomMakesItCurrentAndTheRenderOptionsShowTheOldOne) {
    // The view is set up again with room 2 as its neighbour, so room 2's sectors are drawn and can
    // be clicked.
    form->scene().neighbour_room = 2;
    look_down_on(1);
    click_sector(2, 4, 3);
    EXPECT_EQ(form->document().current_room, 2);
    // The rooms swap: room 2 becomes current, and the old current room becomes the neighbour that
    // render options' SpinEdit4 shows. Status panel 1 then gives room 2's 6 x 6 x 4.
    EXPECT_EQ(form->scene().neighbour_room, 1);
    EXPECT_EQ(control<QSpinBox>(form->windows().render_options, "SpinEdit4")->value(), 1);
    EXPECT_EQ(form->status_text(1), "Room#2-->6x6x4");
}

TEST_F(ViewEditing, AClickOnEmptySpaceChangesNothingInAnyMode) {
    for (const int mode : {kSectorMode, kSelectionMode, kStaticMeshMode}) {
        SCOPED_TRACE(mode);
        form->scene().edit_mode = mode;
        // One mesh is picked, so static mesh mode would have something to place if the click hit a
        // sector.
        form->tools().mesh_count = 1;
        form->tools().selected_mesh = 0;
        const Room before = room(1);
        const uint64_t count = form->editor_state().modification_count;
        // Point (2, 2) is the panel's corner, where no sector is drawn.
        QTest::mouseClick(&form->panel(), Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_TRUE(same_room(room(1), before));
        // An unchanged modification_count shows that no edit was recorded either.
        EXPECT_EQ(form->editor_state().modification_count, count);
    }
}

TEST_F(ViewEditing, TheHeightKeysMoveThePickedFloorAndWithShiftItsCeiling) {
    // The sector's floor_base therefore starts at 0.
    form->tools().put_shapes = false;  // the click only picks the sector
    click_sector(1, 3, 3);
    ASSERT_EQ(form->editor_state().selected_column, 3);
    // Traced in order: Up twice raises the floor to 1 and then 2. Shift+Down moves the ceiling to
    // 1, and Shift+Up twice brings it to 0 and keeps it there. Down three times lowers the floor
    // to 1, then 0, and then it stays at 0.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int floor, ceiling;
    } steps[] = {{Qt::Key_Up, kNone, 1, 0},    {Qt::Key_Up, kNone, 2, 0},
                 {Qt::Key_Down, kShift, 2, 1}, {Qt::Key_Up, kShift, 2, 0},
                 {Qt::Key_Up, kShift, 2, 0},   {Qt::Key_Down, kNone, 1, 0},
                 {Qt::Key_Down, kNone, 0, 0},  {Qt::Key_Down, kNone, 0, 0}};
    for (const auto& step : steps) {
        type_in_view(step.key, step.modifiers);
        EXPECT_EQ(sector(3, 3).floor_base, step.floor);
        EXPECT_EQ(sector(3, 3).ceiling_base, step.ceiling);
    }
    // Any undo snapshot holds the sector as it was before the keys, with floor_base 0.
    EXPECT_TRUE(form->editor_state().undo_room.empty() ||
                form->editor_state().undo_room.sector(3, 3).floor_base == 0);
}

TEST_F(ViewEditing, UndoAndRedoTypedInTheViewTakeAClickBackAndBringItAgain) {
    click_sector(1, 3, 4);
    ASSERT_EQ(sector(3, 4).floor_raise, 4);
    type_in_view(Qt::Key_U, kCtrl);  // "&Undo"
    EXPECT_EQ(sector(3, 4).floor_raise, 0);
    type_in_view(Qt::Key_R, kCtrl);  // "&Redo"
    EXPECT_EQ(sector(3, 4).floor_raise, 4);
    // The menu's Undo1 action takes back the same click as the typed Ctrl+U.
    action("Undo1")->trigger();
    EXPECT_EQ(sector(3, 4).floor_raise, 0);
}

TEST_F(ViewEditing, TheMainWindowTakesItsKeysWhateverOfItHasTheFocusButNotATypingToolWindow) {
    form->tools().put_shapes = false;
    click_sector(1, 3, 3);
    // Typed to the main window itself (its view container or any control of it).
    QTest::keyClick(form.get(), Qt::Key_Up);
    EXPECT_EQ(sector(3, 3).floor_base, 1);
    QTest::keyClick(form->centralWidget(), Qt::Key_Up);
    EXPECT_EQ(sector(3, 3).floor_base, 2);
    // Typed into a spin of a tool window: the spin takes it.
    auto* above = control<QSpinBox>(form->windows().sector_properties, "SpinEdit1");
    QTest::keyClick(above, Qt::Key_Up);
    // The key typed into the spin only changes the spin and the room_above it sets; the floor
    // stays at 2.
    EXPECT_EQ(above->value(), 1);
    EXPECT_EQ(form->tools().room_above, 1);
    EXPECT_EQ(sector(3, 3).floor_base, 2);
}

TEST_F(ViewEditing, EnterAndSpaceStepTheSecondaryGeometryChoicesShownInItsWindow) {
    QWidget* secondary = form->windows().secondary_geometry;
    // Each Return steps the marked side and checks the matching radio button. The second Return
    // lands on RadioButton3.
    type_in_view(Qt::Key_Return);
    EXPECT_EQ(form->scene().marked_side, 1);
    EXPECT_TRUE(control<QRadioButton>(secondary, "RadioButton1")->isChecked());  // "Front"
    type_in_view(Qt::Key_Return);
    EXPECT_TRUE(control<QRadioButton>(secondary, "RadioButton3")->isChecked());  // "Left"
    // Space steps the marked triangle in the same way.
    type_in_view(Qt::Key_Space);
    EXPECT_EQ(form->scene().marked_triangle, 1);
    EXPECT_TRUE(control<QRadioButton>(secondary, "RadioButton8")->isChecked());  // "Trian1"
}

TEST_F(ViewEditing, TheKeypadZoomsAndTheArrowsTurnTheView) {
    TGLViewport& v = form->viewport();
    const double scale = v.view_scale[0];
    type_in_view(Qt::Key_Plus, Qt::KeypadModifier);
    // Keypad + widens view_scale[0] by exactly 0.5, and keypad − takes the same 0.5 back.
    EXPECT_DOUBLE_EQ(v.view_scale[0], scale + 0.5);
    type_in_view(Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_DOUBLE_EQ(v.view_scale[0], scale);
    const double turned = v.view_rotation[1];
    type_in_view(Qt::Key_Right);
    EXPECT_NE(v.view_rotation[1], turned);
    // The main keyboard's + is no key of the view.
    type_in_view(Qt::Key_Plus);
    EXPECT_DOUBLE_EQ(v.view_scale[0], scale);
}

}  // namespace
}  // namespace rw
