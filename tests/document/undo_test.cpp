#include "document/undo.h"

#include "document/room_selection.h"
#include "document/view_clicks.h"
#include "edit_fixture.h"

namespace rw {
namespace {

struct UndoRedo : test::EditFixture {
    UndoRedo() {
        add_room(6, 6);
        add_room(8, 8);
        tools.top_floor = 77;
    }
    // A plain click: stamps a floor and takes the snapshot.
    EditResult stamp(int c, int r, Modifiers m = {}) {
        return ViewClick(ctx, sector_pick_name(c, r, current_room(ctx).rows), true, m);
    }
    Room here() { return current_room(ctx); }
};

TEST_F(UndoRedo, EditUndoRedoEndsEditedWithThePreEditStateAsTheSnapshot) {
    const Room pre = here();
    stamp(3, 3);
    const Room edited = here();
    const EditResult undone = Undo(ctx);
    EXPECT_TRUE(same_bytes(here(), pre));
    EXPECT_TRUE(same_bytes(state.redo_room, edited));
    EXPECT_TRUE(undone.redraw);
    EXPECT_TRUE(undone.changed);
    const EditResult redone = Redo(ctx);
    EXPECT_TRUE(same_bytes(here(), edited));
    EXPECT_TRUE(same_bytes(state.undo_room, pre));
    EXPECT_TRUE(same_bytes(state.redo_room, edited));
    EXPECT_TRUE(redone.redraw);
    EXPECT_TRUE(redone.changed);
}

TEST_F(UndoRedo, ASecondUndoLosesTheEditedState) {
    const Room pre = here();
    stamp(3, 3);
    Undo(ctx);
    Undo(ctx);  // the snapshot is unchanged; the undone state is now the pre-edit state
    EXPECT_TRUE(same_bytes(here(), pre));
    EXPECT_TRUE(same_bytes(state.redo_room, pre));
    Redo(ctx);
    EXPECT_TRUE(same_bytes(here(), pre));
}

TEST_F(UndoRedo, NothingToUndoOrRedoAfterTheRoomWasChosen) {
    stamp(3, 3);
    Undo(ctx);
    MakeRoomCurrent(ctx, 1);
    MakeRoomCurrent(ctx, 2);
    const Room before = here();
    const uint64_t count = state.modification_count;
    for (auto operation : {Undo, Redo}) {
        const EditResult result = operation(ctx);
        EXPECT_FALSE(result.redraw);
        EXPECT_FALSE(result.changed);
        EXPECT_TRUE(same_bytes(here(), before));
    }
    EXPECT_EQ(state.modification_count, count);
}

TEST_F(UndoRedo, ASectorCopyTakesASnapshotThatReplacesTheEarlierOne) {
    stamp(3, 3);
    const Room edited = here();
    stamp(4, 4, Modifiers{false, true, false});  // Ctrl+click: copy only
    Undo(ctx);
    EXPECT_TRUE(same_bytes(here(), edited));
}

TEST_F(UndoRedo, UndoTakesBackAStampRefusedPartWay) {
    const Room pre = here();
    tools.replicate_columns = tools.replicate_rows = 3;
    tools.room_side = 2;  // the current room: refused after the first sector's shape
    stamp(2, 2);
    ASSERT_FALSE(same_bytes(here(), pre));
    Undo(ctx);
    EXPECT_TRUE(same_bytes(here(), pre));
}

TEST_F(UndoRedo, TheWholeRoomComesBackAndTheListsAreRefilled) {
    // Portal views added since the snapshot (no snapshot for them): a selected line beyond the
    // restored views selects nothing.
    for (const auto& [line, kept] : {std::pair{0, 0}, {1, -1}, {2, -1}, {-1, -1}}) {
        SCOPED_TRACE(line);
        current_room(ctx).portal_view_count = 1;
        stamp(3, 3, Modifiers{true, true, true});  // Lara's start: a snapshot, the room as it is
        current_room(ctx).portal_view_count = 3;
        tools.portal_line = line;
        const EditResult result = Undo(ctx);
        EXPECT_EQ(current_room(ctx).portal_view_count, 1);
        EXPECT_EQ(tools.portal_line, kept);
        EXPECT_TRUE(result.refill_portal_list);
        EXPECT_TRUE(result.refill_room_list);
        EXPECT_TRUE(result.refresh_tools);
        Redo(ctx);
        EXPECT_EQ(current_room(ctx).portal_view_count, 3);
    }
    // Name and position are part of the record: a Paste Room or a move since the snapshot is
    // taken back with the rest.
    current_room(ctx).name.assign("Kept");
    current_room(ctx).pos_x = 5;
    stamp(3, 3);
    current_room(ctx).name.assign("Pasted");
    current_room(ctx).pos_x = 12;
    Undo(ctx);
    EXPECT_EQ(current_room(ctx).name.str(), "Kept");
    EXPECT_EQ(current_room(ctx).pos_x, 5);
}

TEST_F(UndoRedo, NothingHappensInALevelWithoutRooms) {
    stamp(3, 3);
    doc.room_count = 0;
    const Room before = room(2);
    EXPECT_FALSE(Undo(ctx).redraw);
    EXPECT_TRUE(same_bytes(room(2), before));
}

}  // namespace
}  // namespace rw
