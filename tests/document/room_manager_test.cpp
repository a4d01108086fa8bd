/*
 * Tests adding, cloning, deleting and resizing rooms through the add and properties dialogs, and
 * moving the current room with the position spins. Each test works on a document from the shared
 * edit fixture. It fills the dialog values in tools.room_dialog or selects a line in
 * tools.room_line, then calls one edit function with ctx. It then checks the rooms in doc and the
 * EditResult flags, which tell the caller which lists, tools and views to refresh. Looping tests
 * reset doc.room_count to 0, so each case starts from an empty level in the same fixture.
 */
#include "document/room_manager.h"

#include <climits>
#include <memory>
#include <string>

#include "document/room_selection.h"
#include "edit_fixture.h"

namespace rw {
namespace {

// Adds two helpers to the edit fixture: one leaves marks in a room's slot, the other fills the
// room dialog with values that can each be traced to the room field they land in.
struct RoomManager : test::EditFixture {
    // A room holding everything a dropped room could leave behind in its slot.
    void litter(int n) {
        // Nonzero values in fields that a fresh room must start without, so a room later added
        // into this slot shows whether any of them survived.
        Room& r = room(n);
        r.ornament_count = 5;
        r.current_ornament = 3;
        r.reserved_count = 4;
        r.portal_view_count = 2;
        r.spare_flag = 1;
        // Every entry of r.sectors is marked, so the later loop over r.sectors catches a leftover
        // in any sector.
        for (Sector& s : r.sectors)
            s.selected = 1, s.floor_portal_triangle = 1;
    }

    void fill_dialog(int columns, int rows, int height) {
        // Only the size varies between callers; the name, place, flags and ambient are fixed so
        // later checks can expect them.
        RoomDialogValues& d = tools.room_dialog;
        d.columns = columns, d.rows = rows, d.height = height;
        d.name = "Hall";
        d.pos_x = 7, d.pos_y = 8, d.pos_z = 9;
        d.tiled_boxes = false;
        d.water = d.sky = d.outdoor = d.quicksand = true;
        d.ambient = 20;
        // Each default texture gets its own number, 11 to 14, so the sector checks can tell floor,
        // floor wall, ceiling and ceiling wall apart.
        d.default_floor_texture = 11;
        d.default_floor_wall_texture = 12;
        d.default_ceiling_texture = 13;
        d.default_ceiling_wall_texture = 14;
    }
};

TEST_F(RoomManager, AddingTheFirstRoomMakesItCurrentWithBorderWallsAndTheDialogsTextures) {
    // Preparing the add dialog proposes a name from the next room number, which is 1 on an empty
    // level.
    PrepareAddRoomDialog(ctx);
    EXPECT_EQ(tools.room_dialog.name, "Room #1");
    fill_dialog(6, 5, 4);
    // fill_dialog overwrote the proposed name with "Hall", so the proposal is put back.
    tools.room_dialog.name = "Room #1";

    const EditResult result = AddRoom(ctx);

    ASSERT_EQ(doc.room_count, 1);
    EXPECT_EQ(doc.current_room, 1);
    EXPECT_EQ(scene.scene_room, 1);
    EXPECT_EQ(tools.room_line, 0);
    const Room& r = room(1);
    EXPECT_EQ(r.columns, 6);
    EXPECT_EQ(r.rows, 5);
    EXPECT_EQ(r.height, 4);
    EXPECT_EQ(r.name.str(), "Room #1");
    EXPECT_EQ(r.pos_x, 7);
    EXPECT_EQ(r.pos_y, 8);
    EXPECT_EQ(r.pos_z, 9);
    EXPECT_EQ(r.tiled_boxes, 0);
    EXPECT_EQ(r.water, 1);
    EXPECT_EQ(r.sky, 1);
    EXPECT_EQ(r.outdoor, 1);
    EXPECT_EQ(r.quicksand, 1);
    EXPECT_EQ(r.ambient, 20);
    for (int c = 1; c <= 6; ++c) {
        for (int row = 1; row <= 5; ++row) {
            SCOPED_TRACE(testing::Message() << "column " << c << " row " << row);
            const Sector& s = r.sector(c, row);
            // Sectors on the outer ring get a floor_base equal to the room height (4) and inner
            // ones 0; that is how the border walls are recognised here.
            const bool border = c == 1 || c == 6 || row == 1 || row == 5;
            EXPECT_EQ(s.floor_base, border ? 4 : 0);
            EXPECT_EQ(s.floor_texture, 11);
            EXPECT_EQ(s.floor_wall_left, 12);
            EXPECT_EQ(s.ceiling_texture2, 13);
            EXPECT_EQ(s.ceiling_wall_front, 14);
        }
    }
    EXPECT_TRUE(result.changed);
    EXPECT_TRUE(result.refill_room_list);
    EXPECT_TRUE(result.refill_portal_list);
    EXPECT_TRUE(result.center_camera);
    EXPECT_TRUE(result.refresh_tools);
    // The status text gives rows before columns: 6 columns, 5 rows and height 4 read as 5x6x4.
    EXPECT_EQ(result.status[1], "Room#1-->5x6x4");
}

TEST_F(RoomManager, AddingARoomForgetsTheEditsOfTheRoomCurrentBefore) {
    add_room(5, 5);
    // Pending undo and redo copies and a selected sector on room 1, all of which must be cleared
    // once AddRoom makes room 2 current.
    state.undo_room = room(1);
    state.redo_room = room(1);
    state.selected_row = state.selected_column = 2;
    PrepareAddRoomDialog(ctx);
    EXPECT_EQ(tools.room_dialog.name, "Room #2");
    AddRoom(ctx);
    EXPECT_EQ(doc.current_room, 2);
    EXPECT_TRUE(state.undo_room.empty());
    EXPECT_TRUE(state.redo_room.empty());
    EXPECT_EQ(state.selected_row, 0);
    EXPECT_EQ(state.selected_column, 0);
}

TEST_F(RoomManager, ARoomAddedInADroppedRoomsSlotStartsWithNothingOfIt) {
    add_room(8, 8);
    add_room(8, 8);
    // Room 2 is marked and then dropped with a Yes answer, so the next AddRoom reuses slot 2.
    litter(2);
    messages.answer = true;
    DeleteRoom(ctx);
    ASSERT_EQ(doc.room_count, 1);

    AddRoom(ctx);

    const Room& r = room(2);
    EXPECT_EQ(r.ornament_count, 0);
    EXPECT_EQ(r.current_ornament, 0);
    EXPECT_EQ(r.reserved_count, 0);
    EXPECT_EQ(r.portal_view_count, 0);
    EXPECT_EQ(r.spare_flag, 0);
    for (const Sector& s : r.sectors) {
        ASSERT_EQ(s.selected, 0);
        ASSERT_EQ(s.floor_portal_triangle, 0);
    }
}

TEST_F(RoomManager, DialogValuesOutsideTheControlsRangesAreHeldToThem) {
    struct Case {
        const char* what;
        int32_t columns, rows, height, x, y, z, ambient;
        int expected_columns, expected_rows, expected_height, expected_x, expected_y, expected_z,
            expected_ambient;
    };
    // Columns 1 to 31, rows 1 to 31, height 1 to 63, x 0 to 200, y 1 to 63, z 0 to 200 and ambient
    // 0 to 31; for example, a too-small y of 0 becomes 1 and a too-large y of 64 becomes 63.
    const Case cases[] = {
        {"too large", 500, 32, 70000, 900, 64, 201, 32, 31, 31, 63, 200, 63, 200, 31},
        {"too small", 0, -3, 0, -1, 0, -50, -2, 1, 1, 1, 0, 1, 0, 0},
        {"at the limits", 31, 1, 63, 200, 63, 0, 31, 31, 1, 63, 200, 63, 0, 31},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Emptying the level makes each AddRoom produce room 1 again, so room(1) is the room just
        // added.
        doc.room_count = 0;
        fill_dialog(k.columns, k.rows, k.height);
        RoomDialogValues& d = tools.room_dialog;
        d.pos_x = k.x, d.pos_y = k.y, d.pos_z = k.z, d.ambient = k.ambient;
        // A 60-character name checks that only its first 40 characters are stored.
        d.name = std::string(60, 'n');

        AddRoom(ctx);

        const Room& r = room(1);
        EXPECT_EQ(r.columns, k.expected_columns);
        EXPECT_EQ(r.rows, k.expected_rows);
        EXPECT_EQ(r.height, k.expected_height);
        EXPECT_EQ(r.pos_x, k.expected_x);
        EXPECT_EQ(r.pos_y, k.expected_y);
        EXPECT_EQ(r.pos_z, k.expected_z);
        EXPECT_EQ(r.ambient, k.expected_ambient);
        EXPECT_EQ(r.name.str(), std::string(40, 'n'));
    }
}

TEST_F(RoomManager, AddAndCloneAreRefusedWithAFullLevel) {
    for (int n = 0; n < kMaxRooms; ++n)
        add_room(3, 3);
    tools.room_line = 0;
    // A byte copy of the last room and the modification count, so the test can show that a refused
    // edit leaves both untouched.
    const auto last = std::make_unique<Room>(room(kMaxRooms));
    const uint64_t count = state.modification_count;
    for (const bool clone : {false, true}) {
        SCOPED_TRACE(clone ? "Clone" : "Add");
        messages.messages.clear();
        const EditResult result = clone ? CloneRoom(ctx) : AddRoom(ctx);
        EXPECT_EQ(doc.room_count, kMaxRooms);
        EXPECT_EQ(doc.current_room, kMaxRooms);
        EXPECT_TRUE(same_bytes(room(kMaxRooms), *last));
        EXPECT_FALSE(result.changed);
        EXPECT_EQ(state.modification_count, count);
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0], " Only 150 rooms max per level are allowed ");
    }
}

TEST_F(RoomManager, PropertiesFillTheDialogFromTheRoomOfTheSelectedLine) {
    // Room 1 gets a size and place matching fill_dialog's, so the dialog values can be traced back
    // to it.
    add_room(6, 5, 4, 7, 8, 9);
    add_room(3, 3);
    room(1).name.assign("Hall");
    room(1).water = 1;
    room(1).ambient = 21;
    room(1).default_ceiling_wall_texture = 44;
    // The rebuild flag is set beforehand to show that preparing the dialog clears it.
    tools.room_dialog.rebuild = true;
    tools.room_line = 0;

    ASSERT_TRUE(PrepareRoomPropertiesDialog(ctx));

    const RoomDialogValues& d = tools.room_dialog;
    EXPECT_EQ(d.columns, 6);
    EXPECT_EQ(d.rows, 5);
    EXPECT_EQ(d.height, 4);
    EXPECT_EQ(d.name, "Hall");
    EXPECT_EQ(d.pos_x, 7);
    EXPECT_EQ(d.pos_y, 8);
    EXPECT_EQ(d.pos_z, 9);
    EXPECT_TRUE(d.water);
    EXPECT_FALSE(d.sky);
    EXPECT_EQ(d.ambient, 21);
    EXPECT_EQ(d.default_ceiling_wall_texture, 44);
    EXPECT_FALSE(d.rebuild);

    // Lines are zero-based, so with two rooms only 0 and 1 are valid; negative, past-the-end and
    // extreme lines make preparation fail.
    for (const int line : {-1, 2, INT_MAX, INT_MIN}) {
        tools.room_line = line;
        EXPECT_FALSE(PrepareRoomPropertiesDialog(ctx));
    }
}

TEST_F(RoomManager, PropertiesAskBeforeAResetAndKeepTheOldSizeOnNo) {
    struct Case {
        const char* what;
        int columns, rows, height;
        bool rebuild;
        bool answer;
        bool asks;
        bool reset;
    };
    // The question is asked when the columns, rows or height differ or rebuild is set; Yes resets
    // the room to the new size, while No keeps the old size and contents.
    const Case cases[] = {
        {"only the name and place changed", 6, 5, 4, false, true, false, false},
        {"a new size, Yes", 8, 7, 5, false, true, true, true},
        {"a new size, No", 8, 7, 5, false, false, true, false},
        {"a new height only, Yes", 6, 5, 2, false, true, true, true},
        {"ReBuild with the same size, Yes", 6, 5, 4, true, true, true, true},
        {"ReBuild with the same size, No", 6, 5, 4, true, false, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        doc.room_count = 0;
        add_room(6, 5, 4, 1, 2, 3);
        add_room(3, 3);
        Room& r = room(1);
        // Contents that a reset must clear: a raised floor, ornaments and portal views.
        r.sector(3, 3).floor_base = 2;
        r.ornament_count = 2;
        r.current_ornament = 2;
        r.portal_view_count = 1;
        tools.room_line = 0;
        PrepareRoomPropertiesDialog(ctx);
        fill_dialog(k.columns, k.rows, k.height);
        tools.room_dialog.pos_y = 64;  // the room manager's Y spin reaches 64
        tools.room_dialog.rebuild = k.rebuild;
        messages.questions.clear();
        messages.answer = k.answer;
        // Undo state and a selected row on the current room, which the edit is expected to clear
        // even though it changes another room.
        state.undo_room = room(2);
        state.selected_row = 2;

        const EditResult result = EditRoomProperties(ctx);

        EXPECT_EQ(messages.questions.size(), k.asks ? 1u : 0u);
        if (k.asks) {
            EXPECT_EQ(messages.questions[0], "WARNING: ROOM WILL BE RESETED!. CONTINUE? ");
        }
        // The size changes exactly when the room is reset.
        const bool new_size = k.reset;
        EXPECT_EQ(r.columns, new_size ? k.columns : 6);
        EXPECT_EQ(r.rows, new_size ? k.rows : 5);
        EXPECT_EQ(r.height, new_size ? k.height : 4);
        EXPECT_EQ(r.sector(3, 3).floor_base, k.reset ? 0 : 2);
        EXPECT_EQ(r.ornament_count, k.reset ? 0 : 2);
        EXPECT_EQ(r.current_ornament, k.reset ? 0 : 2);
        EXPECT_EQ(r.portal_view_count, k.reset ? 0 : 1);
        EXPECT_EQ(result.center_camera, k.reset);
        // Everything but the size is stored whatever the answer.
        EXPECT_EQ(r.name.str(), "Hall");
        EXPECT_EQ(r.pos_x, 7);
        EXPECT_EQ(r.pos_y, 64);
        EXPECT_EQ(r.pos_z, 9);
        EXPECT_EQ(r.water, 1);
        EXPECT_EQ(r.ambient, 20);
        EXPECT_EQ(r.default_floor_texture, 11);
        EXPECT_EQ(doc.current_room, 2) << "the edited room need not be current";
        EXPECT_TRUE(result.changed);
        EXPECT_TRUE(result.refill_room_list);
        EXPECT_TRUE(result.refresh_tools);
        EXPECT_TRUE(state.undo_room.empty());
        EXPECT_EQ(state.selected_row, 0);
    }
}

TEST_F(RoomManager, PropertiesWithoutTheLineOfARoomDoNothing) {
    add_room(6, 5);
    fill_dialog(9, 9, 9);
    for (const int line : {-1, 1, 200, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(line);
        tools.room_line = line;
        const EditResult result = EditRoomProperties(ctx);
        EXPECT_FALSE(result.changed);
        EXPECT_EQ(room(1).columns, 6);
    }
}

TEST_F(RoomManager, DeleteDropsTheLastRoomAfterAYesWhicheverLineIsSelected) {
    struct Case {
        const char* what;
        bool answer;
        int current;  // and its line selected
        int expected_count, expected_current;
    };
    // Rooms n = 1 to 3 are (n + 2) by (n + 2) with height 3, and Delete always removes the last
    // one, room 3.
    const Case cases[] = {
        {"No keeps every room", false, 3, 3, 3},
        {"another room stays current", true, 1, 2, 1},
        {"the dropped current room passes to the new last room", true, 3, 2, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        doc.room_count = 0;
        add_room(3, 3);
        add_room(4, 4);
        add_room(5, 5);
        // Makes room k.current current and selects its line, so the case shows that the selected
        // line does not choose which room is dropped.
        MakeRoomCurrent(ctx, k.current);
        state.undo_room = room(k.current);
        messages.answer = k.answer;
        messages.questions.clear();

        const EditResult result = DeleteRoom(ctx);

        ASSERT_EQ(messages.questions.size(), 1u);
        EXPECT_EQ(messages.questions[0], "Room will be deleted, Are you sure? ");
        EXPECT_EQ(doc.room_count, k.expected_count);
        EXPECT_EQ(doc.current_room, k.expected_current);
        EXPECT_EQ(scene.scene_room, k.expected_current);
        EXPECT_EQ(result.changed, k.answer);
        EXPECT_EQ(result.refill_room_list, k.answer);
        if (k.answer) {
            EXPECT_EQ(tools.room_line, k.expected_current - 1);
            EXPECT_TRUE(state.undo_room.empty());
            // The status follows the room that is current afterwards; for expected_current 2 it
            // reads "Room#2-->4x4x3".
            EXPECT_EQ(result.status[1], "Room#" + std::to_string(k.expected_current) + "-->" +
                                            std::to_string(k.expected_current + 2) + "x" +
                                            std::to_string(k.expected_current + 2) + "x3");
        }
    }
}

TEST_F(RoomManager, DeletingTheLastRoomLeavesRoomOneCurrentAndNothingToEdit) {
    add_room(5, 5);
    state.undo_room = room(1);
    tools.portal_line = 0;

    // Deleting the only room empties the level, clears both list selections and resets the current
    // room number to 1.
    const EditResult result = DeleteRoom(ctx);

    EXPECT_EQ(doc.room_count, 0);
    EXPECT_EQ(doc.current_room, 1);
    EXPECT_EQ(scene.scene_room, 1);
    EXPECT_EQ(tools.room_line, -1);
    EXPECT_EQ(tools.portal_line, -1);
    EXPECT_TRUE(state.undo_room.empty());
    EXPECT_TRUE(result.refill_portal_list);
    EXPECT_FALSE(has_current_room(ctx));

    messages.questions.clear();
    // Room count 0 makes a second Delete return without asking.
    EXPECT_FALSE(DeleteRoom(ctx).changed);
    EXPECT_TRUE(messages.questions.empty()) << "nothing to delete, nothing to ask";
}

TEST_F(RoomManager, CloneAppendsACopyOfTheSelectedRoomNamedForItsNumber) {
    add_room(3, 3);
    add_room(7, 6, 5, 10, 11, 12);
    room(2).name.assign("Gallery");
    room(2).sector(2, 2).floor_texture = 99;
    room(2).ornament_count = 3;
    add_room(5, 5);
    tools.room_line = 1;

    const EditResult result = CloneRoom(ctx);

    ASSERT_EQ(doc.room_count, 4);
    // The clone must equal room 2 byte for byte except for its name, which comes from its own
    // number, 4.
    auto expected = std::make_unique<Room>(room(2));
    expected->name.assign("Room #4");
    EXPECT_TRUE(same_bytes(room(4), *expected));
    EXPECT_EQ(doc.current_room, 3);
    EXPECT_TRUE(result.changed);
    EXPECT_TRUE(result.refill_room_list);
}

TEST_F(RoomManager, CloneWithoutASelectedLineDoesNothing) {
    add_room(3, 3);
    for (const int line : {-1, 1, 300, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(line);
        tools.room_line = line;
        EXPECT_FALSE(CloneRoom(ctx).changed);
        EXPECT_EQ(doc.room_count, 1);
        EXPECT_TRUE(messages.messages.empty());
    }
}

TEST_F(RoomManager, PositionSpinsMoveTheCurrentRoomWithinTheirRanges) {
    struct Case {
        PositionAxis axis;
        int32_t value, expected;
        bool clamped;
    };
    // X and Z are held to 0 to 200 and Y to 1 to 64; for example, Y 0 becomes 1 and Z 1000 becomes
    // 200.
    const Case cases[] = {
        {PositionAxis::kX, 0, 0, false},    {PositionAxis::kX, 200, 200, false},
        {PositionAxis::kX, 201, 200, true}, {PositionAxis::kX, -5, 0, true},
        {PositionAxis::kY, 64, 64, false},  {PositionAxis::kY, 0, 1, true},
        {PositionAxis::kY, 99, 64, true},   {PositionAxis::kZ, 150, 150, false},
        {PositionAxis::kZ, -1, 0, true},    {PositionAxis::kZ, 1000, 200, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message()
                     << "axis " << static_cast<int>(k.axis) << " value " << k.value);
        doc.room_count = 0;
        // The start place 50, 30, 50 lies inside every range, so the axes that are not set can be
        // checked for their start values.
        add_room(5, 5, 3, 50, 30, 50);
        const EditResult result = SetRoomPosition(ctx, k.axis, k.value);
        const Room& r = room(1);
        EXPECT_EQ(r.pos_x, k.axis == PositionAxis::kX ? k.expected : 50);
        EXPECT_EQ(r.pos_y, k.axis == PositionAxis::kY ? k.expected : 30);
        EXPECT_EQ(r.pos_z, k.axis == PositionAxis::kZ ? k.expected : 50);
        EXPECT_TRUE(result.changed);
        EXPECT_TRUE(result.redraw);
        // The tools are refreshed only when the value was clamped, so the spin shows the stored
        // value and not the typed one.
        EXPECT_EQ(result.refresh_tools, k.clamped);
    }
}

TEST_F(RoomManager, PositionSpinsShowingTheRoomsOwnPlaceChangeNothing) {
    add_room(5, 5, 3, 50, 30, 40);
    // Values equal to the room's place count as no edit and leave the modification count
    // unchanged.
    const uint64_t count = state.modification_count;
    EXPECT_FALSE(SetRoomPosition(ctx, PositionAxis::kX, 50).changed);
    EXPECT_FALSE(SetRoomPosition(ctx, PositionAxis::kY, 30).changed);
    EXPECT_FALSE(SetRoomPosition(ctx, PositionAxis::kZ, 40).changed);
    EXPECT_EQ(state.modification_count, count);
}

TEST_F(RoomManager, CenterCameraNeedsARoom) {
    // With no room, the camera is not centred and the position spins change nothing.
    EXPECT_FALSE(CenterCamera(ctx).center_camera);
    EXPECT_FALSE(SetRoomPosition(ctx, PositionAxis::kX, 3).changed);
    add_room(5, 5);
    EXPECT_TRUE(CenterCamera(ctx).center_camera);
}

}  // namespace
}  // namespace rw
