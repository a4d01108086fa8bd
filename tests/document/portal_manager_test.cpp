/*
 * Tests the portal view list of the current room: adding, replacing and deleting views from the
 * tool window's values, and loading a view back into the window by clicking its list line. The
 * fixture makes three rooms with room 2 current, so rooms 1 and 3 are the valid view targets.
 * Window values are held to the controls' ranges both when written into a view and when read back.
 * A refused operation leaves the room's bytes unchanged.
 */
#include "document/portal_manager.h"

#include <tuple>

#include "edit_fixture.h"

namespace rw {
namespace {

struct PortalManager : test::EditFixture {
    PortalManager() {
        add_room(6, 6);
        add_room(8, 8);
        add_room(5, 5);
        // Room 2 is both the document's current room and the room the scene shows.
        doc.current_room = 2;
        scene.scene_room = 2;
    }

    // Gives the current room n views: view k faces k % 6 towards room 1, k wide, placed at
    // row k + 1, column k + 2.
    void give_views(int n) {
        Room& r = room(2);
        r.portal_view_count = n;
        for (int k = 1; k <= n; ++k) {
            // Views count from 1 here and in view(), but are stored from index 0 of portal_views.
            r.portal_views[static_cast<size_t>(k - 1)] =
                PortalView{static_cast<uint8_t>(k % 6), 0, 1, k, 1, k + 1, k + 2};
        }
    }

    void set_window(int room_number, int width, int height, int type) {
        tools.portal_room = room_number;
        tools.portal_width = width;
        tools.portal_height = height;
        tools.portal_type = type;
    }

    // Counts from 1, while tools.portal_line counts list lines from 0.
    const PortalView& view(int k) { return room(2).portal_views[static_cast<size_t>(k - 1)]; }
};

// The stored fields of a view, to compare and print.
std::tuple<int, int, int, int, int, int> fields(const PortalView& v) {
    // Leaves out the second PortalView value, which every test sets to 0.
    return {v.facing, v.view_room, v.width, v.view_height, v.row, v.column};
}

TEST_F(PortalManager, AddAppendsAnUnplacedViewAndSelectsItsLine) {
    give_views(2);
    set_window(3, 4, 2, 3);

    // Room 3, width 4, height 2, type 3 become a view facing 3 at row 0, column 0; portal_line 2
    // is the new view's index from 0, listed as Portal #3.
    const EditResult result = AddPortalView(ctx);

    EXPECT_EQ(room(2).portal_view_count, 3);
    EXPECT_EQ(fields(view(3)), fields(PortalView{3, 0, 3, 4, 2, 0, 0}));
    EXPECT_EQ(tools.portal_line, 2);
    EXPECT_TRUE(result.refill_portal_list);
    EXPECT_TRUE(result.changed);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(PortalListLine(3), "Portal #3");
}

TEST_F(PortalManager, AddHoldsTheWindowValuesToTheControlsRanges) {
    set_window(1, -4, 100, 9);
    AddPortalView(ctx);
    // Out-of-range window values are held: width -4 to 0, height 100 to 63, type 9 to
    // kFacingFloor.
    EXPECT_EQ(fields(view(1)), fields(PortalView{kFacingFloor, 0, 1, 0, 63, 0, 0}));
    set_window(1, 33, -1, 0);
    AddPortalView(ctx);
    // Width 33 is held to 32, height -1 to 0, and type 0 gives kFacingFront.
    EXPECT_EQ(fields(view(2)), fields(PortalView{kFacingFront, 0, 1, 32, 0, 0, 0}));
}

// Room linking gives a two-sector-wide room a view of width 0 and a wall view the height of its
// room: shown in the window and replaced, such a view keeps them.
TEST_F(PortalManager, AViewAsLinkingWritesItKeepsItsWidthAndHeightThroughListClickAndReplace) {
    give_views(2);
    // Row 10 and column 2 let the final check show that the placement survives the replace as
    // well.
    room(2).portal_views[0] = PortalView{kFacingFront, 0, 3, 0, 63, 10, 2};
    tools.portal_line = 0;
    PortalListClick(ctx);
    EXPECT_EQ(tools.portal_width, 0);
    EXPECT_EQ(tools.portal_height, 63);
    ReplacePortalView(ctx);
    EXPECT_EQ(fields(view(1)), fields(PortalView{kFacingFront, 0, 3, 0, 63, 10, 2}));
}

TEST_F(PortalManager, AddAndReplaceRefuseARoomNumberThatIsNotAnotherRoomOfTheLevel) {
    give_views(2);
    tools.portal_line = 0;
    // 2 is the current room itself, 4 lies past the three rooms, and the rest lie outside any room
    // number; add and replace both refuse each with the same single message.
    for (const int bad : {2, 4, 0, -1, 151, 70000}) {
        SCOPED_TRACE(bad);
        for (const auto op : {AddPortalView, ReplacePortalView}) {
            messages.messages.clear();
            set_window(bad, 3, 3, 1);
            const Room before = room(2);
            const EditResult result = op(ctx);
            EXPECT_TRUE(same_bytes(room(2), before));
            EXPECT_FALSE(result.changed);
            ASSERT_EQ(messages.messages.size(), 1u);
            EXPECT_EQ(messages.messages[0], "Error - Invalid Room number specified... ");
        }
    }
}

TEST_F(PortalManager, AddIsRefusedOnARoomWithTwentyViews) {
    // Twenty views fill the limit, so one more add is refused with a message and no list refill.
    give_views(20);
    set_window(1, 2, 2, 0);
    const Room before = room(2);

    const EditResult result = AddPortalView(ctx);

    EXPECT_TRUE(same_bytes(room(2), before));
    EXPECT_FALSE(result.changed);
    EXPECT_FALSE(result.refill_portal_list);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0], " Only 20 portal views max per room are allowed ");
}

TEST_F(PortalManager, ReplaceOverwritesTheSelectedViewAndKeepsItsPlace) {
    give_views(3);
    tools.portal_line = 1;
    set_window(3, 5, 6, 4);

    const EditResult result = ReplacePortalView(ctx);

    EXPECT_EQ(fields(view(2)), fields(PortalView{4, 0, 3, 5, 6, 3, 4}));
    EXPECT_EQ(fields(view(1)), fields(PortalView{1, 0, 1, 1, 1, 2, 3}));
    EXPECT_EQ(fields(view(3)), fields(PortalView{3, 0, 1, 3, 1, 4, 5}));
    EXPECT_TRUE(result.redraw);
    EXPECT_TRUE(result.changed);
}

TEST_F(PortalManager, ReplaceNeedsALineThatNamesAView) {
    give_views(3);
    set_window(3, 5, 6, 4);
    for (const int line : {-1, 3, 25}) {
        SCOPED_TRACE(line);
        tools.portal_line = line;
        const Room before = room(2);
        EXPECT_FALSE(ReplacePortalView(ctx).changed);
        EXPECT_TRUE(same_bytes(room(2), before));
    }
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(PortalManager, DeleteRemovesTheLastViewWhicheverLineIsSelected) {
    struct Case {
        int selected_line;
        int line_after;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, -1}, Case{-1, -1}}) {
        SCOPED_TRACE(c.selected_line);
        give_views(3);
        tools.portal_line = c.selected_line;

        const EditResult result = DeleteLastPortalView(ctx);

        EXPECT_EQ(room(2).portal_view_count, 2);
        EXPECT_EQ(fields(view(1)), fields(PortalView{1, 0, 1, 1, 1, 2, 3}));
        EXPECT_EQ(fields(view(2)), fields(PortalView{2, 0, 1, 2, 1, 3, 4}));
        EXPECT_EQ(tools.portal_line, c.line_after);
        EXPECT_TRUE(result.refill_portal_list);
        EXPECT_TRUE(result.changed);
    }
    // With no views there is nothing to delete and changed stays false.
    give_views(0);
    EXPECT_FALSE(DeleteLastPortalView(ctx).changed);
    EXPECT_EQ(room(2).portal_view_count, 0);
}

TEST_F(PortalManager, ListClickLoadsTheSelectedViewsValues) {
    give_views(3);
    room(2).portal_views[1] = PortalView{kFacingCeiling, 0, 3, 7, 9, 1, 1};
    tools.portal_line = 1;

    const EditResult result = PortalListClick(ctx);

    EXPECT_EQ(tools.portal_type, kFacingCeiling);
    EXPECT_EQ(tools.portal_room, 3);
    EXPECT_EQ(tools.portal_width, 7);
    EXPECT_EQ(tools.portal_height, 9);
    EXPECT_TRUE(result.refresh_tools);
}

TEST_F(PortalManager, ListClickShowsStoredValuesBeyondTheControlsAsTheControlsCan) {
    give_views(1);
    // Stored facing 200, room 999, width -3 and height 4000 show in the window as kFacingFloor,
    // 150, 0 and 63.
    room(2).portal_views[0] = PortalView{200, 0, 999, -3, 4000, 1, 1};
    tools.portal_line = 0;
    PortalListClick(ctx);
    EXPECT_EQ(tools.portal_type, kFacingFloor);
    EXPECT_EQ(tools.portal_room, 150);
    EXPECT_EQ(tools.portal_width, 0);
    EXPECT_EQ(tools.portal_height, 63);
}

TEST_F(PortalManager, ALineBeyondTheRoomsViewsSelectsNothing) {
    give_views(2);
    set_window(3, 5, 6, 4);
    // A line at or past the view count is cleared to -1, and the window keeps the values set
    // before.
    for (const int line : {2, 19, 400}) {
        SCOPED_TRACE(line);
        tools.portal_line = line;
        PortalListClick(ctx);
        EXPECT_EQ(tools.portal_line, -1);
        EXPECT_EQ(tools.portal_room, 3);
        EXPECT_EQ(tools.portal_width, 5);
    }
}

TEST_F(PortalManager, NothingHappensWithoutALiveCurrentRoom) {
    // With room_count 0 the current room 2 is not live, so no operation changes it or reports
    // anything.
    doc.room_count = 0;
    tools.portal_line = 0;
    set_window(1, 1, 1, 0);
    const Room before = room(2);
    for (const auto op :
         {AddPortalView, ReplacePortalView, DeleteLastPortalView, PortalListClick}) {
        const EditResult result = op(ctx);
        EXPECT_FALSE(result.changed);
    }
    EXPECT_TRUE(same_bytes(room(2), before));
    EXPECT_TRUE(messages.messages.empty());
}

}  // namespace
}  // namespace rw
