/*
 * Tests two rooms-menu commands. SendTo places the current room against one side of the scene's
 * neighbour room. SetPortalTriangle chooses which triangle of the floor or ceiling of the target
 * sectors is the portal. Each SendTo case builds the neighbour as room 1 and the moved room as
 * room 2 and compares the place that results. The triangle tests also check the menu item state
 * kept in tools.triangle1_is_portal.
 */
#include "document/rooms_menu.h"

#include <limits>
#include <memory>

#include "edit_fixture.h"

namespace rw {
namespace {

using RoomsMenu = test::EditFixture;

struct Place {
    int32_t x, y, z;
};

TEST_F(RoomsMenu, SendToPutsTheRoomBesideTheNeighbourWithEachSidesClamp) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    struct Case {
        const char* what;
        SendSide side;
        int n_columns, n_rows, n_height;
        Place n;
        int c_columns, c_rows, c_height;
        Place expected;
    };
    // Neighbouring rooms share a wall row or column, hence the minus 2: Front gives 36 = 30 + 8 -
    // 2, Back gives 23 = 30 - (9 - 2), Left gives 36 = 40 - (6 - 2) and Right gives 50 = 40 + 12 -
    // 2; Down subtracts the moved room's height (20 - 3 = 17), Up adds the neighbour's (20 + 4 =
    // 24), and Up from 60 + 3 would reach 66 with height 3, so y becomes 64 - 3 = 61.
    const Case cases[] = {
        {"Front", SendSide::kFront, 12, 8, 4, {5, 20, 30}, 6, 9, 3, {5, 20, 36}},
        {"Front of a room below z 0 stops at 0",
         SendSide::kFront,
         12,
         8,
         4,
         {5, 20, -9},
         6,
         9,
         3,
         {5, 20, 0}},
        {"Back", SendSide::kBack, 12, 8, 4, {5, 20, 30}, 6, 9, 3, {5, 20, 23}},
        {"Back past z 0 stops at 0", SendSide::kBack, 12, 8, 4, {5, 20, 3}, 6, 9, 3, {5, 20, 0}},
        {"Left", SendSide::kLeft, 12, 8, 4, {40, 20, 30}, 6, 9, 3, {36, 20, 30}},
        {"Left past x 0 stops at 0", SendSide::kLeft, 12, 8, 4, {2, 20, 30}, 6, 9, 3, {0, 20, 30}},
        {"Right", SendSide::kRight, 12, 8, 4, {40, 20, 30}, 6, 9, 3, {50, 20, 30}},
        {"Right of a room below x 0 stops at 0",
         SendSide::kRight,
         12,
         8,
         4,
         {-20, 20, 30},
         6,
         9,
         3,
         {0, 20, 30}},
        {"Down", SendSide::kDown, 12, 8, 4, {5, 20, 30}, 6, 9, 3, {5, 17, 30}},
        {"Down to y 0 becomes 1", SendSide::kDown, 12, 8, 4, {5, 3, 30}, 6, 9, 3, {5, 1, 30}},
        {"Down below y 0 becomes 1", SendSide::kDown, 12, 8, 4, {5, 2, 30}, 6, 9, 3, {5, 1, 30}},
        {"Up", SendSide::kUp, 12, 8, 4, {5, 20, 30}, 6, 9, 3, {5, 24, 30}},
        {"Up past 64 is lowered to end at 64",
         SendSide::kUp,
         12,
         8,
         3,
         {5, 60, 30},
         6,
         9,
         3,
         {5, 61, 30}},
        {"Front of a room at the largest z stays at the largest z",
         SendSide::kFront,
         12,
         8,
         4,
         {5, 20, kMax},
         6,
         9,
         3,
         {5, 20, kMax}},
        {"Right of a room at the largest x stays at the largest x",
         SendSide::kRight,
         12,
         8,
         4,
         {kMax, 20, 30},
         6,
         9,
         3,
         {kMax, 20, 30}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        doc.room_count = 0;
        add_room(k.n_columns, k.n_rows, k.n_height, k.n.x, k.n.y, k.n.z);
        // The moved room starts away from every expected place, so each case shows a real move.
        add_room(k.c_columns, k.c_rows, k.c_height, 70, 33, 70);
        // Room 1 is the neighbour the room is sent beside.
        scene.neighbour_room = 1;
        state.undo_room = room(2);
        state.redo_room = room(2);
        state.selected_row = state.selected_column = 3;

        const EditResult result = SendTo(ctx, k.side);

        EXPECT_EQ(room(2).pos_x, k.expected.x);
        EXPECT_EQ(room(2).pos_y, k.expected.y);
        EXPECT_EQ(room(2).pos_z, k.expected.z);
        EXPECT_EQ(doc.current_room, 2);
        EXPECT_TRUE(result.changed);
        EXPECT_TRUE(result.refresh_tools) << "the X, Y and Z spins show the new place";
        // The status shows the moved room's rows, columns and height: 9x6x3.
        EXPECT_EQ(result.status[1], "Room#2-->9x6x3");
        EXPECT_TRUE(state.undo_room.empty());
        EXPECT_TRUE(state.redo_room.empty());
        EXPECT_EQ(state.selected_row, 0);
    }
}

TEST_F(RoomsMenu, SendToNeedsAnotherRoomOfTheLevelAsNeighbour) {
    add_room(10, 10, 3, 5, 5, 5);
    add_room(10, 10, 3, 50, 30, 50);
    // 0, the current room itself (2), a room past the level (3) and out-of-range numbers are all
    // refused.
    for (const int neighbour : {0, 2, 3, 255, -1}) {
        SCOPED_TRACE(neighbour);
        scene.neighbour_room = neighbour;
        state.undo_room = room(2);
        const EditResult result = SendTo(ctx, SendSide::kFront);
        EXPECT_EQ(room(2).pos_z, 50);
        EXPECT_FALSE(result.changed);
        EXPECT_FALSE(state.undo_room.empty());
    }
}

TEST_F(RoomsMenu, TriangleIsThePortalMarksTheChosenSurfaceOfTheTargetSectors) {
    struct Case {
        bool ceiling;
        int triangle;
        uint8_t expected;  // the surfaces code triangle 1 oppositely
    };
    const Case cases[] = {{false, 1, 1}, {false, 2, 0}, {true, 1, 0}, {true, 2, 1}};
    for (const Case& k : cases) {
        for (const bool selection_mode : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << (k.ceiling ? "ceiling" : "floor") << " triangle " << k.triangle
                         << (selection_mode ? " in selection mode" : ""));
            doc.room_count = 0;
            add_room(4, 3);
            // Filling both marks with 7 lets the checks find every sector that was not written.
            for (Sector& s : room(1).sectors)
                s.floor_portal_triangle = s.ceiling_portal_triangle = 7;
            // One selected sector, which is the only target in selection mode.
            sector(2, 2).selected = 1;
            scene.edit_mode = selection_mode ? kSelectionMode : kSectorMode;
            tools.ceiling_surface = k.ceiling;
            // The item starts on the opposite triangle, so the test shows the command sets it.
            tools.triangle1_is_portal = k.triangle != 1;
            const auto before = std::make_unique<Room>(room(1));

            const EditResult result = SetPortalTriangle(ctx, k.triangle);

            EXPECT_EQ(tools.triangle1_is_portal, k.triangle == 1);
            EXPECT_TRUE(result.refresh_tools);
            EXPECT_TRUE(result.changed);
            // The undo copy holds the room as it was before the change.
            EXPECT_TRUE(same_bytes(state.undo_room, *before));
            for (int c = 1; c <= kGridSize; ++c) {
                for (int r = 1; r <= kGridSize; ++r) {
                    const Sector& s = sector(c, r);
                    const bool in_room = c <= 4 && r <= 3;
                    // In sector mode every sector of the room is a target; in selection mode only
                    // selected ones are, and sectors outside the 4 by 3 room are never touched.
                    const bool target = in_room && (!selection_mode || s.selected);
                    const uint8_t floor = target && !k.ceiling ? k.expected : 7;
                    const uint8_t ceiling = target && k.ceiling ? k.expected : 7;
                    ASSERT_EQ(s.floor_portal_triangle, floor) << "column " << c << " row " << r;
                    ASSERT_EQ(s.ceiling_portal_triangle, ceiling) << "column " << c << " row " << r;
                }
            }
        }
    }
}

TEST_F(RoomsMenu, TriangleIsThePortalWithoutARoomOnlyChecksTheItem) {
    for (const int triangle : {2, 1}) {
        const EditResult result = SetPortalTriangle(ctx, triangle);
        EXPECT_EQ(tools.triangle1_is_portal, triangle == 1);
        EXPECT_FALSE(result.changed);
    }
    // Triangle 3 leaves the item as triangle 1 left it and asks for no refresh.
    const EditResult result = SetPortalTriangle(ctx, 3);
    EXPECT_TRUE(tools.triangle1_is_portal);
    EXPECT_FALSE(result.refresh_tools);
}

}  // namespace
}  // namespace rw
