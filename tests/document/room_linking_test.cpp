/*
 * Exercises LinkRooms, which joins the current room C (room 1) to the neighbour room N (room 2) on
 * one side. It opens the facing sectors of both rooms as portals, levels the sectors of N behind
 * the opening, appends one portal view to each room and empties the undo and redo snapshots. Each
 * test builds both rooms with make_rooms, keeps copies of them, runs the link and compares every
 * grid sector byte for byte. The expected sectors come from applying the listed areas, in order,
 * to the copies through changed. Refusals must show exactly one message and leave both rooms, the
 * undo snapshot and the modification count as they were.
 */
#include "document/room_linking.h"

#include <memory>
#include <vector>

#include "edit_fixture.h"

namespace rw {
namespace {

// Adds room-building helpers to test::EditFixture, whose doc, scene, state, tools, ctx and
// messages the tests drive.
struct RoomLinking : test::EditFixture {
    // Rooms 1 (C, current) and 2 (N), with every sector of the grid carrying shape values and
    // portal rooms, so that whatever the linking opens shows.
    void make_rooms(int c_columns, int c_rows, int c_height, int cx, int cy, int cz, int n_columns,
                    int n_rows, int n_height, int nx, int ny, int nz) {
        // Clearing the count first lets each case of a table test rebuild rooms 1 and 2 from
        // scratch with the two add_room calls.
        doc.room_count = 0;
        add_room(c_columns, c_rows, c_height, cx, cy, cz);
        add_room(n_columns, n_rows, n_height, nx, ny, nz);
        for (const int n : {1, 2}) {
            // The loop covers the whole grid, not only the room's own columns and rows, and leaves
            // floor_base as add_room set it. The nonzero shape values and the portal rooms of 99
            // make any field that the link zeroes, or wrongly leaves alone, show up in the byte
            // comparison.
            for (Sector& s : room(n).sectors) {
                s.floor_raise = 1, s.floor_front = 2, s.floor_back = 3;
                s.floor_left = 4, s.floor_right = 5;
                s.ceiling_base = 1, s.ceiling_raise = 6, s.ceiling_front = 7;
                s.ceiling_back = 8, s.ceiling_left = 9, s.ceiling_right = 10;
                s.room_above = s.room_side = s.room_below = 99;
            }
        }
        // Room 1 is made current and room 2 the neighbour; the refusal cases later overwrite
        // neighbour_room to try invalid choices.
        doc.current_room = 1;
        scene.scene_room = 1;
        scene.neighbour_room = 2;
    }

    // Fills only the six fields that expect_view compares; every other member stays
    // value-initialized and is never checked.
    static PortalView view(uint8_t facing, int room, int width, int height, int column, int row) {
        PortalView v{};
        v.facing = facing;
        v.view_room = static_cast<uint16_t>(room);
        v.width = width;
        v.view_height = height;
        v.column = column;
        v.row = row;
        return v;
    }
};

void expect_view(const PortalView& v, const PortalView& expected) {
    EXPECT_EQ(v.facing, expected.facing);
    EXPECT_EQ(v.view_room, expected.view_room);
    EXPECT_EQ(v.width, expected.width);
    EXPECT_EQ(v.view_height, expected.view_height);
    EXPECT_EQ(v.column, expected.column);
    EXPECT_EQ(v.row, expected.row);
}

// True when the floor sits at base with all five of its shape values zero, as an opened or walled
// sector ends up.
bool floor_is_flat_at(const Sector& s, int base) {
    return s.floor_base == base && s.floor_raise == 0 && s.floor_front == 0 && s.floor_back == 0 &&
           s.floor_left == 0 && s.floor_right == 0;
}

TEST_F(RoomLinking, LinksAtFrontAsInTheWorkedExampleSectorBySector) {
    // C 10 x 10 at x 1, z 0, y 10, height 3; N 12 x 12 at x 0, z 8, y 10, height 5.
    make_rooms(10, 10, 3, 1, 10, 0, 12, 12, 5, 0, 10, 8);
    // Copies taken before the link are the reference for every sector that must stay as it was.
    const auto c_before = std::make_unique<Room>(room(1));
    const auto n_before = std::make_unique<Room>(room(2));
    // Both snapshots are filled so that their emptying after the link can be seen.
    state.undo_room = room(1);
    state.redo_room = room(1);

    const EditResult result = LinkRooms(ctx, LinkSide::kFront);

    EXPECT_TRUE(messages.messages.empty());
    const Room& c = room(1);
    const Room& n = room(2);
    for (int col = 1; col <= kGridSize; ++col) {
        for (int row = 1; row <= kGridSize; ++row) {
            SCOPED_TRACE(testing::Message() << "column " << col << " row " << row);
            const Sector& s = c.sector(col, row);
            // C's opening is its last row, 10, over columns 2 to 9, leaving out its edge columns 1
            // and 10; those eight columns give the views their width of 8.
            if (row == 10 && col >= 2 && col <= 9) {
                EXPECT_TRUE(floor_is_flat_at(s, 0));
                EXPECT_EQ(s.room_side, 2);
                EXPECT_EQ(s.room_above, 0);
                EXPECT_EQ(s.room_below, 0);
                EXPECT_EQ(s.ceiling_raise, 6) << "the ceiling stays";
            } else {
                EXPECT_EQ(std::memcmp(&s, &c_before->sector(col, row), sizeof s), 0);
            }
        }
    }
    for (int col = 1; col <= kGridSize; ++col) {
        for (int row = 1; row <= kGridSize; ++row) {
            SCOPED_TRACE(testing::Message() << "N column " << col << " row " << row);
            const Sector& s = n.sector(col, row);
            const Sector& old = n_before->sector(col, row);
            // C sits one block further along x than N (1 against 0), so C's columns 2 to 9 meet
            // N's columns 3 to 10. N's first two rows are levelled there, but only row 1 takes the
            // side portal back into C.
            const bool opening = col >= 3 && col <= 10 && (row == 1 || row == 2);
            if (opening) {
                EXPECT_TRUE(floor_is_flat_at(s, 0));
                // The value 2 is N's top (y 10 plus height 5) less C's top (y 10 plus height 3).
                EXPECT_EQ(s.ceiling_base, 2);
                EXPECT_EQ(s.ceiling_raise, 6) << "only the ceiling's base follows C";
                EXPECT_EQ(s.room_side, row == 1 ? 1 : 99);
                EXPECT_EQ(s.room_above, row == 1 ? 0 : 99);
                EXPECT_EQ(s.room_below, row == 1 ? 0 : 99);
            } else if (row == 2 && col >= 2 && col <= 11) {
                EXPECT_TRUE(floor_is_flat_at(s, 5)) << "a wall of N's height";
                EXPECT_EQ(s.ceiling_base, old.ceiling_base);
                EXPECT_EQ(s.room_side, 99);
            } else {
                EXPECT_EQ(std::memcmp(&s, &old, sizeof s), 0);
            }
        }
    }
    ASSERT_EQ(c.portal_view_count, 1);
    // C's view faces front from its column 2, row 10, and N's faces back from its column 3, row 1;
    // both take C's height of 3.
    expect_view(c.portal_views[0], view(kFacingFront, 2, 8, 3, 2, 10));
    ASSERT_EQ(n.portal_view_count, 1);
    expect_view(n.portal_views[0], view(kFacingBack, 1, 8, 3, 3, 1));
    EXPECT_TRUE(result.changed);
    EXPECT_TRUE(result.redraw);
    EXPECT_TRUE(result.refill_portal_list);
    EXPECT_TRUE(state.undo_room.empty()) << "an undo would part the two rooms";
    EXPECT_TRUE(state.redo_room.empty());
}

// What a side of the linking does to one area of a room.
enum class Change {
    kSidePortal,     // floor flat at 0, room_side = the other room, above and below 0
    kFloorPortal,    // floor shape 0, room_side 0, room_below = the other room
    kCeilingPortal,  // ceiling shape 0, room_above = the other room (C opening up)
    kCeilingFrom,    // ceiling shape 0, room_side 0, room_above = the other room (N)
    kFloorFrom,      // floor shape 0, room_side 0, room_below = the other room (N)
    kWall,           // floor flat at the room's height
    kLevel,          // floor flat at dy, ceiling base top
    kLevelPortal,    // kLevel and a side portal into the other room
};

struct Area {
    // Inclusive bounds, in the same 1-based column and row numbering as Room::sector.
    int column1, column2, row1, row2;
    Change change;
};

struct Expected {
    std::vector<Area> areas;  // later areas win
    PortalView view;
};

// The sector as the tables say it ends, applied to its state before the link.
Sector changed(Sector s, Change change, int other, int height, int dy, int top) {
    // flat sets a floor base and clears the five floor shape values; flat_ceiling clears the
    // ceiling base and all five of its shape values.
    auto flat = [&](int base) {
        s.floor_base = base;
        s.floor_raise = s.floor_front = s.floor_back = s.floor_left = s.floor_right = 0;
    };
    auto flat_ceiling = [&] {
        s.ceiling_base = s.ceiling_raise = s.ceiling_front = s.ceiling_back = 0;
        s.ceiling_left = s.ceiling_right = 0;
    };
    // The other room's number is narrowed to one byte before it is written into the portal fields.
    const auto o = static_cast<uint8_t>(other);
    switch (change) {
        case Change::kSidePortal:
            flat(0);
            s.room_side = o, s.room_above = s.room_below = 0;
            break;
        case Change::kFloorPortal:
        case Change::kFloorFrom:
            flat(0);
            s.room_side = 0, s.room_below = o;
            break;
        // A ceiling portal in C keeps room_side and room_below, while N's ceiling opening
        // (kCeilingFrom) also clears room_side.
        case Change::kCeilingPortal:
            flat_ceiling();
            s.room_above = o;
            break;
        case Change::kCeilingFrom:
            flat_ceiling();
            s.room_side = 0, s.room_above = o;
            break;
        // height is the room's own height before the link, 5 for N.
        case Change::kWall:
            flat(height);
            break;
        case Change::kLevel:
            flat(dy);
            s.ceiling_base = top;
            break;
        case Change::kLevelPortal:
            flat(dy);
            s.ceiling_base = top;
            s.room_side = o, s.room_above = s.room_below = 0;
            break;
    }
    return s;
}

void expect_room(const Room& after, const Room& before, const Expected& e, int other, int dy,
                 int top) {
    // Each sector starts from its state before the link and takes every area that covers it in
    // table order. An area listed later therefore acts on what earlier ones made, as kLevelPortal
    // does after kWall and kLevel in N.
    for (int col = 1; col <= kGridSize; ++col) {
        for (int row = 1; row <= kGridSize; ++row) {
            Sector s = before.sector(col, row);
            for (const Area& a : e.areas) {
                if (col >= a.column1 && col <= a.column2 && row >= a.row1 && row <= a.row2)
                    s = changed(s, a.change, other, before.height, dy, top);
            }
            // ASSERT leaves this helper at the first sector that differs, so at most one mismatch
            // is reported per room.
            ASSERT_EQ(std::memcmp(&after.sector(col, row), &s, sizeof s), 0)
                << "column " << col << " row " << row;
        }
    }
    // Exactly one view is added, at the index of the old count, so views already present are not
    // overwritten.
    ASSERT_EQ(after.portal_view_count, before.portal_view_count + 1);
    expect_view(after.portal_views[static_cast<size_t>(before.portal_view_count)], e.view);
}

TEST_F(RoomLinking, LinksOnEverySideAsTheTablesSay) {
    struct Case {
        const char* what;
        LinkSide side;
        int cx, cy, cz, nx, ny, nz;  // C is 10 x 10 of height 3, N 12 x 12 of height 5
        // In the side cases, dy equals C's y less N's y, and top equals N's top less C's top. For
        // Right, C is at y 12 and N at 10, so dy is 2 and top is 15 - 15 = 0. The up and down
        // changes use neither value, so those cases hold 0.
        int dy, top;
        Expected c, n;
    };
    // In every case C's inner columns or rows 2 to 9 open, and N's matching range is shifted by
    // the one block C sits from N along the other axis, giving 3 to 10. Only Front and Right also
    // expect a wall line and a level line in N ahead of its portal line. Back and Left expect the
    // portal line alone, on N's last row or column. Floor and ceiling views have a height of 8,
    // the number of rows opened.
    const Case cases[] = {
        {"Front",
         LinkSide::kFront,
         1,
         10,
         0,
         0,
         10,
         8,
         0,
         2,
         {{{2, 9, 10, 10, Change::kSidePortal}}, view(kFacingFront, 2, 8, 3, 2, 10)},
         {{{2, 11, 2, 2, Change::kWall},
           {3, 10, 2, 2, Change::kLevel},
           {3, 10, 1, 1, Change::kLevelPortal}},
          view(kFacingBack, 1, 8, 3, 3, 1)}},
        {"Front, one block up",
         LinkSide::kFront,
         1,
         11,
         0,
         0,
         10,
         8,
         1,
         1,
         {{{2, 9, 10, 10, Change::kSidePortal}}, view(kFacingFront, 2, 8, 3, 2, 10)},
         {{{2, 11, 2, 2, Change::kWall},
           {3, 10, 2, 2, Change::kLevel},
           {3, 10, 1, 1, Change::kLevelPortal}},
          view(kFacingBack, 1, 8, 3, 3, 1)}},
        {"Back",
         LinkSide::kBack,
         1,
         10,
         10,
         0,
         10,
         0,
         0,
         2,
         {{{2, 9, 1, 1, Change::kSidePortal}}, view(kFacingBack, 2, 8, 3, 2, 1)},
         {{{3, 10, 12, 12, Change::kLevelPortal}}, view(kFacingFront, 1, 8, 3, 3, 12)}},
        {"Left",
         LinkSide::kLeft,
         10,
         10,
         1,
         0,
         10,
         0,
         0,
         2,
         {{{1, 1, 2, 9, Change::kSidePortal}}, view(kFacingLeft, 2, 8, 3, 1, 2)},
         {{{12, 12, 3, 10, Change::kLevelPortal}}, view(kFacingRight, 1, 8, 3, 12, 10)}},
        {"Right",
         LinkSide::kRight,
         0,
         12,
         1,
         8,
         10,
         0,
         2,
         0,
         {{{10, 10, 2, 9, Change::kSidePortal}}, view(kFacingRight, 2, 8, 3, 10, 9)},
         {{{2, 2, 2, 11, Change::kWall},
           {2, 2, 3, 10, Change::kLevel},
           {1, 1, 3, 10, Change::kLevelPortal}},
          view(kFacingLeft, 1, 8, 3, 1, 3)}},
        {"Down",
         LinkSide::kDown,
         1,
         10,
         1,
         0,
         5,
         0,
         0,
         0,
         {{{2, 9, 2, 9, Change::kFloorPortal}}, view(kFacingFloor, 2, 8, 8, 2, 9)},
         {{{3, 10, 3, 10, Change::kCeilingFrom}}, view(kFacingCeiling, 1, 8, 8, 3, 10)}},
        {"Down with N placed above C: heights are not compared",
         LinkSide::kDown,
         1,
         10,
         1,
         0,
         40,
         0,
         0,
         0,
         {{{2, 9, 2, 9, Change::kFloorPortal}}, view(kFacingFloor, 2, 8, 8, 2, 9)},
         {{{3, 10, 3, 10, Change::kCeilingFrom}}, view(kFacingCeiling, 1, 8, 8, 3, 10)}},
        {"Up",
         LinkSide::kUp,
         1,
         10,
         1,
         0,
         13,
         0,
         0,
         0,
         {{{2, 9, 2, 9, Change::kCeilingPortal}}, view(kFacingCeiling, 2, 8, 8, 2, 9)},
         {{{3, 10, 3, 10, Change::kFloorFrom}}, view(kFacingFloor, 1, 8, 8, 3, 10)}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Both rooms are rebuilt for every case, so nothing from the previous link carries over.
        make_rooms(10, 10, 3, k.cx, k.cy, k.cz, 12, 12, 5, k.nx, k.ny, k.nz);
        room(1).portal_view_count = 2;  // the new views go after the ones already there
        // Cleared so each case sees only its own messages.
        messages.messages.clear();
        const auto c_before = std::make_unique<Room>(room(1));
        const auto n_before = std::make_unique<Room>(room(2));

        const EditResult result = LinkRooms(ctx, k.side);

        EXPECT_TRUE(messages.messages.empty());
        EXPECT_TRUE(result.changed);
        {
            SCOPED_TRACE("room C");
            // C's areas point into room 2 and N's into room 1.
            expect_room(room(1), *c_before, k.c, 2, k.dy, k.top);
        }
        {
            SCOPED_TRACE("room N");
            expect_room(room(2), *n_before, k.n, 1, k.dy, k.top);
        }
    }
}

TEST_F(RoomLinking, ARoomOfTwoColumnsOpensNothingButBothRoomsGainAViewOfWidthZero) {
    // With two columns, C's opening would run from column 2 to column 1 and so covers no sector.
    make_rooms(2, 10, 3, 0, 10, 0, 12, 12, 5, 0, 10, 8);
    const auto c_before = std::make_unique<Room>(room(1));

    LinkRooms(ctx, LinkSide::kFront);

    EXPECT_TRUE(messages.messages.empty());
    // Only C's sectors are compared here; N's are not checked.
    for (int col = 1; col <= kGridSize; ++col)
        for (int row = 1; row <= kGridSize; ++row)
            ASSERT_EQ(
                std::memcmp(&room(1).sector(col, row), &c_before->sector(col, row), sizeof(Sector)),
                0);
    ASSERT_EQ(room(1).portal_view_count, 1);
    EXPECT_EQ(room(1).portal_views[0].width, 0);
    ASSERT_EQ(room(2).portal_view_count, 1);
    EXPECT_EQ(room(2).portal_views[0].width, 0);
}

TEST_F(RoomLinking, RefusalsShowTheirMessageAndLeaveBothRoomsByteIdentical) {
    struct Case {
        const char* what;
        LinkSide side;
        int c_columns, c_rows, cx, cy, cz;  // C of height 3
        int n_columns, n_rows, nx, ny, nz;  // N of height 5
        int neighbour;
        int c_views, n_views;
        const char* message;
    };
    // Numbers behind some refusals: C's 14 columns against N's 12 are too wide, and with N at x 3,
    // C's column 2 would fall on N's column 0. In the Back case, C at x 3 against N at 0 maps
    // columns 2 to 9 onto N's 5 to 12, reaching N's last column. C at y 9 has its floor below N's
    // at 10, and C at y 13 with height 3 tops out at 16, above N's 15.
    const Case cases[] = {
        {"N narrower than C", LinkSide::kFront, 14, 10, 1, 10, 0, 12, 12, 0, 10, 8, 2, 0, 0,
         "Linking rooms failed...room is too wide"},
        {"N shorter than C beside it", LinkSide::kLeft, 10, 14, 10, 10, 1, 12, 12, 0, 10, 0, 2, 0,
         0, "Linking rooms failed...room is too longer"},
        {"N shorter than C below it", LinkSide::kDown, 10, 14, 1, 10, 1, 12, 12, 0, 5, 0, 2, 0, 0,
         "Linking rooms failed...room is too longer"},
        {"the worked example with N at x 3", LinkSide::kFront, 10, 10, 1, 10, 0, 12, 12, 3, 10, 8,
         2, 0, 0, "Linking rooms failed...room is not well aligned"},
        {"C's opening runs past N's last column", LinkSide::kBack, 10, 10, 3, 10, 10, 12, 12, 0, 10,
         0, 2, 0, 0, "Linking rooms failed...room is not well aligned"},
        {"C's rows past N's", LinkSide::kRight, 10, 10, 0, 10, 3, 12, 12, 8, 10, 0, 2, 0, 0,
         "Linking rooms failed...room is not well aligned"},
        {"C's columns past N's below it", LinkSide::kUp, 10, 10, 3, 10, 1, 12, 12, 0, 13, 0, 2, 0,
         0, "Linking rooms failed...room is not well aligned"},
        {"C's floor below N's", LinkSide::kFront, 10, 10, 1, 9, 0, 12, 12, 0, 10, 8, 2, 0, 0,
         "Linking rooms failed...room is too high or too low"},
        {"C's top above N's", LinkSide::kRight, 10, 10, 0, 13, 1, 12, 12, 8, 10, 0, 2, 0, 0,
         "Linking rooms failed...room is too high or too low"},
        {"no neighbour", LinkSide::kFront, 10, 10, 1, 10, 0, 12, 12, 0, 10, 8, 0, 0, 0,
         "Linking rooms failed...neighbor room is not valid"},
        {"the neighbour is the current room", LinkSide::kFront, 10, 10, 1, 10, 0, 12, 12, 0, 10, 8,
         1, 0, 0, "Linking rooms failed...neighbor room is not valid"},
        {"the neighbour is beyond the level", LinkSide::kFront, 10, 10, 1, 10, 0, 12, 12, 0, 10, 8,
         3, 0, 0, "Linking rooms failed...neighbor room is not valid"},
        {"C holds 20 views", LinkSide::kFront, 10, 10, 1, 10, 0, 12, 12, 0, 10, 8, 2, 20, 0,
         "Linking rooms failed...room has 20 portal views already"},
        {"N holds 20 views", LinkSide::kFront, 10, 10, 1, 10, 0, 12, 12, 0, 10, 8, 2, 3, 20,
         "Linking rooms failed...room has 20 portal views already"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        make_rooms(k.c_columns, k.c_rows, 3, k.cx, k.cy, k.cz, k.n_columns, k.n_rows, 5, k.nx, k.ny,
                   k.nz);
        // Set after make_rooms so the neighbour can be 0, the current room, or a number past the
        // last room.
        scene.neighbour_room = k.neighbour;
        room(1).portal_view_count = k.c_views;
        room(2).portal_view_count = k.n_views;
        // Filled so the test can show that a refusal keeps it, unlike a successful link.
        state.undo_room = room(1);
        messages.messages.clear();
        const auto c_before = std::make_unique<Room>(room(1));
        const auto n_before = std::make_unique<Room>(room(2));
        // A refused link must not count as a modification.
        const uint64_t count = state.modification_count;

        const EditResult result = LinkRooms(ctx, k.side);

        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0], k.message);
        EXPECT_TRUE(same_bytes(room(1), *c_before));
        EXPECT_TRUE(same_bytes(room(2), *n_before));
        EXPECT_FALSE(result.changed);
        EXPECT_EQ(state.modification_count, count);
        EXPECT_FALSE(state.undo_room.empty()) << "a refused link keeps the undo snapshot";
    }
}

// make_rooms is not called, so no rooms are added; only that one message appears and nothing
// changes is checked, not the message's text.
TEST_F(RoomLinking, WithoutRoomsLinkingIsRefused) {
    scene.neighbour_room = 1;
    const EditResult result = LinkRooms(ctx, LinkSide::kFront);
    EXPECT_FALSE(result.changed);
    ASSERT_EQ(messages.messages.size(), 1u);
}

TEST_F(RoomLinking, ASelectedPortalLineIsKeptAfterALink) {
    make_rooms(10, 10, 3, 1, 10, 0, 12, 12, 5, 0, 10, 8);
    room(1).portal_view_count = 2;
    tools.portal_line = 1;
    const EditResult result = LinkRooms(ctx, LinkSide::kFront);
    EXPECT_TRUE(result.refill_portal_list);
    EXPECT_EQ(tools.portal_line, 1);
}

}  // namespace
}  // namespace rw
