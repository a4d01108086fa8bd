/*
 * Tests choosing the current room, by clicking a room-list line or by room number. A valid choice
 * switches doc and scene to the room, and forgets the old room's undo and redo copies and its
 * sector selection. It also clears the portal line and reports a status. Invalid lines or numbers
 * leave everything as it was.
 */
#include "document/room_selection.h"

#include <climits>

#include "edit_fixture.h"

namespace rw {
namespace {

using RoomSelection = test::EditFixture;

TEST_F(RoomSelection, MakesTheRoomOfTheSelectedLineCurrentAndForgetsTheOldRoomsEdits) {
    // Room 1 has 12 columns, 10 rows and height 3, shown in the status as 10x12x3.
    add_room(12, 10, 3);
    add_room(5, 5);
    add_room(6, 6);
    state.undo_room = room(3);
    state.redo_room = room(3);
    state.selected_row = 2, state.selected_column = 3;
    tools.portal_line = 4;

    tools.room_line = 0;
    const EditResult result = RoomListClick(ctx);

    EXPECT_EQ(doc.current_room, 1);
    EXPECT_EQ(scene.scene_room, 1);
    EXPECT_TRUE(state.undo_room.empty());
    EXPECT_TRUE(state.redo_room.empty());
    EXPECT_EQ(state.selected_row, 0);
    EXPECT_EQ(state.selected_column, 0);
    EXPECT_EQ(tools.portal_line, -1);
    EXPECT_TRUE(result.refill_portal_list);
    EXPECT_TRUE(result.refresh_tools);
    EXPECT_TRUE(result.redraw);
    EXPECT_FALSE(result.center_camera);
    EXPECT_EQ(result.status[1], "Room#1-->10x12x3");
    EXPECT_FALSE(result.changed);
}

TEST_F(RoomSelection, CentresTheCameraWhenTheNeighbourIsHidden) {
    add_room(5, 5);
    // With the neighbour hidden, making a room current also asks for the camera to be centred.
    scene.hide_neighbour = true;
    const EditResult result = MakeRoomCurrent(ctx, 1);
    EXPECT_TRUE(result.center_camera);
}

TEST_F(RoomSelection, DoesNothingWithoutTheLineOfALiveRoom) {
    add_room(5, 5);
    add_room(5, 5);
    state.undo_room = room(2);
    for (const int line : {-1, 2, 149, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(line);
        tools.room_line = line;
        const EditResult result = RoomListClick(ctx);
        EXPECT_EQ(doc.current_room, 2);
        EXPECT_FALSE(state.undo_room.empty());
        EXPECT_FALSE(result.redraw);
        // No status text is set when the click is ignored.
        EXPECT_FALSE(result.status[1]);
    }
}

TEST_F(RoomSelection, MakingARoomNumberOutsideTheLevelCurrentChangesNothing) {
    add_room(5, 5);
    add_room(5, 5);
    tools.room_line = 1;
    // Room numbers run from 1 to room_count, so 0 and 3 fall outside a two-room level.
    for (const int n : {0, 3, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(n);
        const EditResult result = MakeRoomCurrent(ctx, n);
        EXPECT_EQ(doc.current_room, 2);
        EXPECT_EQ(tools.room_line, 1);
        EXPECT_FALSE(result.redraw);
    }
}

}  // namespace
}  // namespace rw
