/*
 * Tests ViewClick while the view is in selection mode. A plain click toggles a sector's stored
 * mark and picks the sector. A first Shift click leaves a corner pending, and the second marks the
 * rectangle between the corners and records it in block_clipboard. Ctrl or Alt only picks. The
 * fixture's selected_count adds up the marks over the current room's sectors, so every test can
 * check what a click marked.
 */
#include "document/selection_click.h"

#include "document/view_clicks.h"
#include "edit_fixture.h"

namespace rw {
namespace {

constexpr Modifiers kNone{};
constexpr Modifiers kShift{true, false, false};

struct SelectionClick : test::EditFixture {
    SelectionClick() {
        add_room(6, 6);   // room 1
        add_room(10, 8);  // room 2, current: 10 columns, 8 rows
        // Without this mode the fixture's rooms would get sector stamps instead of marks.
        scene.edit_mode = kSelectionMode;
    }
    EditResult click(int c, int r, Modifiers m) {
        return ViewClick(ctx, sector_pick_name(c, r, current_room(ctx).rows), true, m);
    }
    int selected_count() {
        int n = 0;
        for (const Sector& s : current_room(ctx).sectors)
            n += s.selected;
        return n;
    }
};

TEST_F(SelectionClick, AClickTogglesTheSectorsMarkAndPicksIt) {
    const EditResult first = click(3, 4, kNone);
    EXPECT_EQ(sector(3, 4).selected, 1);
    EXPECT_EQ(state.selected_column, 3);
    EXPECT_EQ(state.selected_row, 4);
    EXPECT_TRUE(first.redraw);
    // A second click on the same sector clears the mark, so the count returns to 0.
    EXPECT_TRUE(first.changed);  // the mark is stored with the sector
    click(3, 4, kNone);
    EXPECT_EQ(sector(3, 4).selected, 0);
    EXPECT_EQ(selected_count(), 0);
    // Selection takes no undo snapshot, so the snapshot stays empty.
    EXPECT_TRUE(state.undo_room.empty());  // selection takes no snapshot
}

TEST_F(SelectionClick, TwoShiftClicksMarkTheBlockBetweenThemAndKeepIt) {
    // The first corner is marked at once, and the block waits for a second Shift click.
    click(2, 3, kShift);
    EXPECT_TRUE(state.block_corner_pending);
    EXPECT_EQ(selected_count(), 1);
    // The corners 2,3 and 5,1 are put in order: columns 2-5 and rows 1-3 get marked, and the
    // clipboard records room 2 with the ordered corners.
    click(5, 1, kShift);
    EXPECT_FALSE(state.block_corner_pending);
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 8; ++r)
            EXPECT_EQ(sector(c, r).selected, c >= 2 && c <= 5 && r >= 1 && r <= 3) << c << "," << r;
    EXPECT_EQ(state.block_clipboard.room, 2);
    EXPECT_EQ(state.block_clipboard.row1, 1);
    EXPECT_EQ(state.block_clipboard.column1, 2);
    EXPECT_EQ(state.block_clipboard.row2, 3);
    EXPECT_EQ(state.block_clipboard.column2, 5);
}

TEST_F(SelectionClick, ABlockStartedInALargerRoomEndsAtTheCurrentRoomsEdge) {
    // A first corner left pending in another room, beyond this room's grid.
    state.block_corner_pending = true;
    // The pair is read as row 20, column 31, as the clipboard checks below show.
    state.block_first = {20, 31};
    click(4, 2, kShift);
    for (int c = 1; c <= kGridSize; ++c)
        for (int r = 1; r <= kGridSize; ++r)
            EXPECT_EQ(current_room(ctx).sector(c, r).selected,
                      c >= 4 && c <= 10 && r >= 2 && r <= 8)
                << c << "," << r;
    // The marks stop at column 10 and row 8, but the clipboard keeps the far corner as given, 31
    // and 20.
    EXPECT_EQ(state.block_clipboard.column2, 31);
    EXPECT_EQ(state.block_clipboard.row2, 20);
}

TEST_F(SelectionClick, WithCtrlOrAltAClickOnlyPicksTheSector) {
    // Ctrl, Alt, Shift+Ctrl and Shift+Alt only pick: nothing gets marked, no corner is left
    // pending, and no change is reported.
    for (const Modifiers m : {Modifiers{false, true, false}, Modifiers{false, false, true},
                              Modifiers{true, true, false}, Modifiers{true, false, true}}) {
        const EditResult result = click(6, 7, m);
        EXPECT_EQ(selected_count(), 0);
        EXPECT_FALSE(state.block_corner_pending);
        EXPECT_EQ(state.selected_column, 6);
        EXPECT_EQ(state.selected_row, 7);
        EXPECT_TRUE(result.redraw);
        EXPECT_FALSE(result.changed);
    }
}

TEST_F(SelectionClick, TheNeighbourOrnamentsAndEmptySpaceAreNotSelected) {
    scene.neighbour_room = 1;
    // The neighbour pick 3000 is not handled in this mode, and 0, 4001, 81 and -1 pick no sector.
    // None of them redraws or switches rooms.
    for (const int32_t name : {0, 3000, 4001, 81, -1}) {
        SCOPED_TRACE(name);
        const EditResult result = ViewClick(ctx, name, true, kShift);
        EXPECT_FALSE(result.redraw);
    }
    EXPECT_EQ(doc.current_room, 2);
    EXPECT_EQ(selected_count(), 0);
    EXPECT_FALSE(state.block_corner_pending);
}

}  // namespace
}  // namespace rw
