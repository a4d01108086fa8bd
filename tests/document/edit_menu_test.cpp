/*
 * Checks the Edit menu commands that copy and paste rooms and sector blocks, flatten floors and
 * ceilings, and stamp step sounds and death. Each command is a function that takes the fixture's
 * EditContext and returns an EditResult, whose changed, redraw, refresh and refill flags and
 * status line are checked. Changing commands are checked to leave state.undo_room equal to the
 * room as it was before them. Sectors carry values derived from their room, column and row, so
 * copies can be traced to their source, and whole rooms are compared bytewise to catch writes
 * outside the expected sectors.
 */
#include "document/edit_menu.h"

#include "document/sector_targets.h"

#include <memory>
#include <utility>
#include <vector>

#include "edit_fixture.h"

namespace rw {
namespace {

struct EditMenu : test::EditFixture {
    // Gives every in-grid sector of room n values that tell it apart from all others.
    void mark_sectors(int n) {
        // Covers every column and row of the grid, including those outside the room's size.
        // Out-of-room sectors are therefore marked too, and any write to them shows.
        for (int c = 1; c <= kGridSize; ++c) {
            for (int r = 1; r <= kGridSize; ++r) {
                Sector& s = room(n).sector(c, r);
                // id packs room, column and row: room 1, column 2, row 6 gives 10206. floor_base
                // equals id, so a pasted floor base names its source sector, and ceiling heights
                // use the negatives of the floor values.
                const int id = n * 10000 + c * 100 + r;
                s.floor_base = id, s.floor_raise = id + 1, s.floor_front = id + 2;
                s.floor_back = id + 3, s.floor_left = id + 4, s.floor_right = id + 5;
                s.ceiling_base = -id, s.ceiling_raise = -id - 1, s.ceiling_front = -id - 2;
                s.ceiling_back = -id - 3, s.ceiling_left = -id - 4, s.ceiling_right = -id - 5;
                s.floor_split = 1, s.ceiling_split = 2;
                s.climb_front = s.climb_back = s.climb_left = s.climb_right = 1;
                s.climb_ceiling = 1, s.step_sound = 3, s.death = 1;
                s.floor_texture = id + 6, s.floor_texture2 = id + 7, s.floor_wall_front = id + 8;
                s.ceiling_texture = id + 9, s.ceiling_texture2 = id + 10;
                s.ceiling_wall_front = id + 11;
                s.room_above = s.room_side = s.room_below = 9;
                s.floor_portal_triangle = s.ceiling_portal_triangle = 1;
                s.floor_wall_back = s.ceiling_wall_back = 77;
            }
        }
    }

    // The argument order is room, then the first corner's row and column, then the second corner's
    // row and column, whereas pick takes the column before the row.
    void select_block(int n, int row1, int column1, int row2, int column2) {
        state.block_clipboard = {n, row1, column1, row2, column2};
    }
    void pick(int c, int r) { state.selected_column = c, state.selected_row = r; }
};

// What a floor block paste copies: the floor shape, climb walls, step sound, death and the
// floor and front floor wall textures. Portal rooms, portal triangles and the other walls stay.
void expect_floor_copied(const Sector& to, const Sector& from, const Sector& before) {
    EXPECT_EQ(to.floor_base, from.floor_base);
    EXPECT_EQ(to.floor_raise, from.floor_raise);
    EXPECT_EQ(to.floor_front, from.floor_front);
    EXPECT_EQ(to.floor_back, from.floor_back);
    EXPECT_EQ(to.floor_left, from.floor_left);
    EXPECT_EQ(to.floor_right, from.floor_right);
    EXPECT_EQ(to.floor_split, from.floor_split);
    EXPECT_EQ(to.climb_front, from.climb_front);
    EXPECT_EQ(to.climb_right, from.climb_right);
    EXPECT_EQ(to.step_sound, from.step_sound);
    EXPECT_EQ(to.death, from.death);
    EXPECT_EQ(to.floor_texture, from.floor_texture);
    EXPECT_EQ(to.floor_texture2, from.floor_texture2);
    EXPECT_EQ(to.floor_wall_front, from.floor_wall_front);
    EXPECT_EQ(to.ceiling_base, before.ceiling_base);
    EXPECT_EQ(to.climb_ceiling, before.climb_ceiling);
    EXPECT_EQ(to.room_side, before.room_side);
    EXPECT_EQ(to.room_below, before.room_below);
    EXPECT_EQ(to.floor_portal_triangle, before.floor_portal_triangle);
    EXPECT_EQ(to.floor_wall_back, before.floor_wall_back);
}

// This is the ceiling counterpart of expect_floor_copied. The ceiling shape, ceiling climb flag
// and ceiling and front ceiling wall textures come from the source, while floor base, step sound,
// room above, ceiling portal triangle and back ceiling wall keep the target's old values.
void expect_ceiling_copied(const Sector& to, const Sector& from, const Sector& before) {
    EXPECT_EQ(to.ceiling_base, from.ceiling_base);
    EXPECT_EQ(to.ceiling_raise, from.ceiling_raise);
    EXPECT_EQ(to.ceiling_front, from.ceiling_front);
    EXPECT_EQ(to.ceiling_back, from.ceiling_back);
    EXPECT_EQ(to.ceiling_left, from.ceiling_left);
    EXPECT_EQ(to.ceiling_right, from.ceiling_right);
    EXPECT_EQ(to.ceiling_split, from.ceiling_split);
    EXPECT_EQ(to.climb_ceiling, from.climb_ceiling);
    EXPECT_EQ(to.ceiling_texture, from.ceiling_texture);
    EXPECT_EQ(to.ceiling_texture2, from.ceiling_texture2);
    EXPECT_EQ(to.ceiling_wall_front, from.ceiling_wall_front);
    EXPECT_EQ(to.floor_base, before.floor_base);
    EXPECT_EQ(to.step_sound, before.step_sound);
    EXPECT_EQ(to.room_above, before.room_above);
    EXPECT_EQ(to.ceiling_portal_triangle, before.ceiling_portal_triangle);
    EXPECT_EQ(to.ceiling_wall_back, before.ceiling_wall_back);
}

// Pairs a target sector in room 2 with the room 1 sector whose contents should arrive there, each
// given as column then row.
struct Landing {
    int target_column, target_row, source_column, source_row;
};

TEST_F(EditMenu, BlockPastesLandTheHighestRowOnThePickAndDropWhatFallsOutsideTheRoom) {
    struct Case {
        const char* what;
        int row1, column1, row2, column2;  // the block, in room 1
        int column, row;                   // the pick in the 10 x 10 room 2
        std::vector<Landing> landings;
    };
    // The block's last row lands on the picked row and each earlier row one row lower, while its
    // first column lands on the picked column and later columns go right. So target row = pick row
    // - (row2 - source row) and target column = pick column + (source column - column1). For rows
    // 4..6 at row 2, row 6 goes to 2, row 5 to 1, and row 4 would go to 0, so it is dropped.
    // Targets past the room's 10 columns are dropped the same way.
    const Case cases[] = {
        {"rows 4..6, columns 2..3 at column 9, row 2: rows below 1 and column 11 dropped",
         4,
         2,
         6,
         3,
         9,
         2,
         {{9, 2, 2, 6}, {9, 1, 2, 5}, {10, 2, 3, 6}, {10, 1, 3, 5}}},
        {"a block inside the room lands whole",
         1,
         1,
         2,
         2,
         5,
         5,
         {{5, 5, 1, 2}, {5, 4, 1, 1}, {6, 5, 2, 2}, {6, 4, 2, 1}}},
        {"one sector", 3, 3, 3, 3, 1, 1, {{1, 1, 3, 3}}},
        {"at the room's last column only the block's first column lands",
         7,
         4,
         8,
         6,
         10,
         8,
         {{10, 8, 4, 8}, {10, 7, 4, 7}}},
        {"a block of the grid's full height at the first row keeps its last row",
         1,
         1,
         32,
         2,
         1,
         1,
         {{1, 1, 1, 32}, {2, 1, 2, 32}}},
    };
    // Floor and ceiling pastes share the landings. Resetting room_count renumbers the rooms 1 and
    // 2 on every pass, and room 2, added last, is current and receives the paste. In the last
    // case, row 32 lies past room 1's 31 rows yet is still copied, since mark_sectors filled it.
    for (const bool ceiling : {false, true}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << (ceiling ? "ceiling: " : "floor: ") << k.what);
            doc.room_count = 0;
            add_room(31, 31);
            mark_sectors(1);
            add_room(10, 10);
            const auto before = std::make_unique<Room>(room(2));
            select_block(1, k.row1, k.column1, k.row2, k.column2);
            pick(k.column, k.row);
            // Zeroing rows marks the undo snapshot empty, so the comparison below proves the paste
            // took a fresh snapshot of room 2.
            state.undo_room.rows = 0;

            const EditResult result = ceiling ? PasteCeilingBlock(ctx) : PasteFloorBlock(ctx);

            EXPECT_TRUE(result.changed);
            EXPECT_TRUE(result.redraw);
            EXPECT_TRUE(same_bytes(state.undo_room, *before));
            // landed starts as the old room and takes only the expected sector changes. The
            // bytewise check against it proves that nothing else in room 2 was touched.
            auto landed = std::make_unique<Room>(*before);
            for (const Landing& l : k.landings) {
                SCOPED_TRACE(testing::Message()
                             << "column " << l.target_column << " row " << l.target_row);
                const Sector& to = room(2).sector(l.target_column, l.target_row);
                const Sector& from = room(1).sector(l.source_column, l.source_row);
                const Sector& old = before->sector(l.target_column, l.target_row);
                if (ceiling)
                    expect_ceiling_copied(to, from, old);
                else
                    expect_floor_copied(to, from, old);
                landed->sector(l.target_column, l.target_row) = to;
            }
            EXPECT_TRUE(same_bytes(room(2), *landed)) << "a sector outside the landings changed";
        }
    }
}

TEST_F(EditMenu, ABlockPastedOntoItselfCopiesSectorBySectorInColumnOrder) {
    add_room(10, 10);
    mark_sectors(1);
    const auto before = std::make_unique<Room>(room(1));
    // Pasting rows 1..2, columns 1..2 at column 2, row 2 targets columns 2..3 and rows 1..2, which
    // overlaps the block's own source.
    select_block(1, 1, 1, 2, 2);
    pick(2, 2);

    PasteFloorBlock(ctx);

    // Column 2 takes column 1 first; column 3 then reads column 2, already overwritten.
    EXPECT_EQ(sector(2, 2).floor_base, before->sector(1, 2).floor_base);
    EXPECT_EQ(sector(2, 1).floor_base, before->sector(1, 1).floor_base);
    EXPECT_EQ(sector(3, 2).floor_base, before->sector(1, 2).floor_base);
    EXPECT_EQ(sector(3, 1).floor_base, before->sector(1, 1).floor_base);
    // Sector (1,1) lies outside the targets and keeps its value.
    EXPECT_EQ(sector(1, 1).floor_base, before->sector(1, 1).floor_base);
}

TEST_F(EditMenu, BlockPastesWithoutABlockOrAPickedSectorCopyNothing) {
    struct Case {
        const char* what;
        int block_room;
        int column, row;
        bool snapshot;
    };
    // Block room 0 means no block, and room 3 lies beyond the two rooms that exist; both fail
    // before any snapshot. A pick of 0,0 or one past the 10 x 10 room fails after the snapshot, so
    // undo_room is filled even though nothing changes.
    const Case cases[] = {
        {"no block selected", 0, 2, 2, false},
        {"the block's room was deleted", 3, 2, 2, false},
        {"no sector picked", 1, 0, 0, true},
        {"the picked sector lies beyond the room", 1, 11, 2, true},
        {"the picked row lies beyond the room", 1, 2, 11, true},
    };
    for (const Case& k : cases) {
        for (const bool ceiling : {false, true}) {
            SCOPED_TRACE(testing::Message() << k.what << (ceiling ? ", ceiling" : ", floor"));
            doc.room_count = 0;
            add_room(10, 10);
            add_room(10, 10);
            mark_sectors(1);
            mark_sectors(2);
            const auto before = std::make_unique<Room>(room(2));
            select_block(k.block_room, 1, 1, 3, 3);
            pick(k.column, k.row);
            state.undo_room.rows = 0;
            // The modification count must not move when nothing is pasted.
            const uint64_t count = state.modification_count;

            const EditResult result = ceiling ? PasteCeilingBlock(ctx) : PasteFloorBlock(ctx);

            EXPECT_FALSE(result.changed);
            EXPECT_EQ(state.modification_count, count);
            EXPECT_TRUE(same_bytes(room(2), *before));
            EXPECT_EQ(state.undo_room.empty(), !k.snapshot);
        }
    }
}

TEST_F(EditMenu, CopyRoomFillsTheRoomClipboard) {
    add_room(7, 9);
    const EditResult result = CopyRoom(ctx);
    // CopyRoom copies the whole current room bytewise into room_clipboard and reports a status
    // line, without marking the document changed or asking for a redraw.
    EXPECT_TRUE(same_bytes(state.room_clipboard, room(1)));
    EXPECT_EQ(result.status[0], "Room copied");
    EXPECT_FALSE(result.redraw);
    EXPECT_FALSE(result.changed);
}

TEST_F(EditMenu, PasteRoomTakesEverythingButThePositionAndKeepsTheUndoSnapshot) {
    // The source room sits at (11,12,13) with height 4, and the portal view and ornament counts
    // set below must travel with the paste.
    Room& source = add_room(7, 9, 4, 11, 12, 13);
    mark_sectors(1);
    source.name.assign("Source");
    source.portal_view_count = 1;
    source.ornament_count = 2;
    CopyRoom(ctx);
    add_room(20, 20, 3, 1, 2, 3);
    room(2).portal_view_count = 5;
    tools.portal_line = 3;
    // undo_room is preset to another room, and the check below shows PasteRoom leaves an existing
    // snapshot as it is.
    state.undo_room = room(1);
    const auto snapshot = std::make_unique<Room>(state.undo_room);

    const EditResult result = PasteRoom(ctx);

    Room& pasted = room(2);
    EXPECT_EQ(pasted.columns, 7);
    EXPECT_EQ(pasted.rows, 9);
    EXPECT_EQ(pasted.height, 4);
    EXPECT_EQ(pasted.name.str(), "Source");
    EXPECT_EQ(pasted.sector(3, 3).floor_base, room(1).sector(3, 3).floor_base);
    EXPECT_EQ(pasted.portal_view_count, 1);
    EXPECT_EQ(pasted.ornament_count, 2);
    // The target keeps its own position (1,2,3), while everything else comes from the clipboard.
    EXPECT_EQ(pasted.pos_x, 1);
    EXPECT_EQ(pasted.pos_y, 2);
    EXPECT_EQ(pasted.pos_z, 3);
    EXPECT_TRUE(same_bytes(state.undo_room, *snapshot));
    EXPECT_EQ(result.status[0], "Room Pasted");
    EXPECT_TRUE(result.changed);
    EXPECT_TRUE(result.redraw);
    EXPECT_TRUE(result.refill_room_list);
    EXPECT_TRUE(result.refill_portal_list);
    EXPECT_EQ(tools.portal_line, -1) << "view 4 is gone with the old room";
}

TEST_F(EditMenu, PasteRoomKeepsASelectedPortalLineThatStillNamesAView) {
    add_room(7, 9);
    room(1).portal_view_count = 3;
    CopyRoom(ctx);
    add_room(5, 5);
    tools.portal_line = 2;
    PasteRoom(ctx);
    EXPECT_EQ(tools.portal_line, 2);
}

TEST_F(EditMenu, PasteRoomWithAnEmptyClipboardDoesNothing) {
    add_room(5, 5);
    const auto before = std::make_unique<Room>(room(1));
    // No CopyRoom ran here, so the clipboard is empty and the paste returns no status line.
    const EditResult result = PasteRoom(ctx);
    EXPECT_TRUE(same_bytes(room(1), *before));
    EXPECT_FALSE(result.changed);
    EXPECT_FALSE(result.status[0]);
}

TEST_F(EditMenu, ResetFloorAndCeilingFlattenTheTargetSectorsBorderWallsIncluded) {
    for (const bool ceiling : {false, true}) {
        for (const bool selection_mode : {false, true}) {
            SCOPED_TRACE(testing::Message() << (ceiling ? "ceiling" : "floor")
                                            << (selection_mode ? " in selection mode" : ""));
            doc.room_count = 0;
            add_room(6, 5);
            mark_sectors(1);
            sector(1, 1).selected = 1;
            sector(3, 4).selected = 1;
            // In sector mode every in-room sector is flattened; in selection mode only the
            // selected ones, (1,1) and (3,4).
            scene.edit_mode = selection_mode ? kSelectionMode : kSectorMode;
            const auto before = std::make_unique<Room>(room(1));

            const EditResult result = ceiling ? ResetCeiling(ctx) : ResetFloor(ctx);

            EXPECT_TRUE(result.changed);
            EXPECT_TRUE(same_bytes(state.undo_room, *before));
            for (int c = 1; c <= kGridSize; ++c) {
                for (int r = 1; r <= kGridSize; ++r) {
                    const Sector& s = sector(c, r);
                    // in_room uses the room's 6 columns and 5 rows, so sectors beyond them stay
                    // marked even though mark_sectors set them.
                    const bool in_room = c <= 6 && r <= 5;
                    const bool target = in_room && (!selection_mode || s.selected);
                    Sector expected = before->sector(c, r);
                    if (target && !ceiling) {
                        expected.floor_base = expected.floor_raise = expected.floor_front = 0;
                        expected.floor_back = expected.floor_left = expected.floor_right = 0;
                        expected.floor_split = 0;
                    }
                    if (target && ceiling) {
                        expected.ceiling_base = expected.ceiling_raise = 0;
                        expected.ceiling_front = expected.ceiling_back = 0;
                        expected.ceiling_left = expected.ceiling_right = 0;
                        expected.ceiling_split = 0;
                    }
                    // The whole sector is compared, so flattening must zero the height fields and
                    // split and leave textures, climb flags and every other field as they were.
                    ASSERT_EQ(std::memcmp(&s, &expected, sizeof s), 0)
                        << "column " << c << " row " << r;
                }
            }
        }
    }
}

TEST_F(EditMenu, ResetFloorOnAFreshRoomRemovesItsBorderWalls) {
    // (1,1) and (4,2) lie on the border of a fresh room of height 5, and both must come out with
    // floor base 0 after the reset.
    add_room(4, 4, 5);
    ResetFloor(ctx);
    EXPECT_EQ(sector(1, 1).floor_base, 0);
    EXPECT_EQ(sector(4, 2).floor_base, 0);
}

TEST_F(EditMenu, ApplyStepSoundsAndDeathStampTheTargetsThenClearTheSelectionAndLeaveSelectMode) {
    struct Case {
        const char* what;
        bool death;  // else step sounds
        int32_t edit_mode;
        int32_t choice;
        uint8_t expected;
    };
    // Step sound choices are held to 0..3, so 9 becomes 3 and -4 becomes 0. Static mesh mode is
    // not selection mode, so it stamps every in-room sector just as sector mode does.
    const Case cases[] = {
        {"step sound, sector mode", false, kSectorMode, 2, 2},
        {"step sound, selection mode", false, kSelectionMode, 1, 1},
        {"a step sound beyond Grass is held to Grass", false, kSectorMode, 9, 3},
        {"a negative step sound is held to Normal", false, kSectorMode, -4, 0},
        {"death, sector mode", true, kSectorMode, 1, 1},
        {"death, selection mode", true, kSelectionMode, 1, 1},
        {"no death, static mesh mode", true, kStaticMeshMode, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        doc.room_count = 0;
        add_room(6, 5);
        for_each_sector(room(1), [](Sector& s, int, int) { s.step_sound = 0, s.death = 0; });
        // (2,3) is not selected, so in selection mode it must keep its step sound 3 and death 1,
        // while in the other modes it is overwritten.
        sector(2, 3).step_sound = 3, sector(2, 3).death = 1;
        sector(2, 2).selected = sector(4, 4).selected = 1;
        scene.edit_mode = k.edit_mode;
        state.step_sound_choice = k.choice;
        // ApplyDeath stamps the value of tools.death, which here is set from choice != 0.
        tools.death = k.choice != 0;
        const auto before = std::make_unique<Room>(room(1));

        const EditResult result = k.death ? ApplyDeath(ctx) : ApplyStepSounds(ctx);

        EXPECT_TRUE(result.changed);
        EXPECT_TRUE(result.refresh_tools);
        EXPECT_TRUE(same_bytes(state.undo_room, *before));
        // In every case the command leaves sector mode on and clears every selected flag, whatever
        // mode it ran in.
        EXPECT_EQ(scene.edit_mode, kSectorMode);
        for (int c = 1; c <= 6; ++c) {
            for (int r = 1; r <= 5; ++r) {
                SCOPED_TRACE(testing::Message() << "column " << c << " row " << r);
                const Sector& s = sector(c, r);
                const Sector& old = before->sector(c, r);
                // Targets are decided from the selection as it was before the command, because the
                // command clears it.
                const bool target = k.edit_mode != kSelectionMode || old.selected;
                const uint8_t value = k.death ? s.death : s.step_sound;
                const uint8_t old_value = k.death ? old.death : old.step_sound;
                EXPECT_EQ(value, target ? k.expected : old_value);
                EXPECT_EQ(s.selected, 0);
            }
        }
    }
}

TEST_F(EditMenu, CommandsWithoutARoomDoNothing) {
    using Command = EditResult (*)(EditContext&);
    const std::pair<const char*, Command> commands[] = {
        {"Copy Room", CopyRoom},
        {"Paste Room", PasteRoom},
        {"Paste Floor Block", PasteFloorBlock},
        {"Paste Ceiling Block", PasteCeilingBlock},
        {"Reset Floor", ResetFloor},
        {"Reset Ceiling", ResetCeiling},
        {"Apply step sounds", ApplyStepSounds},
        {"Apply Death", ApplyDeath},
    };
    // The clipboard, block and pick are made valid first and only room_count is zeroed, so the
    // missing room alone is what stops each command.
    add_room(5, 5);
    CopyRoom(ctx);
    select_block(1, 1, 1, 2, 2);
    pick(2, 2);
    doc.room_count = 0;
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        const EditResult result = command(ctx);
        EXPECT_FALSE(result.changed);
        EXPECT_FALSE(result.redraw);
        // Without a room, no command takes an undo snapshot.
        EXPECT_TRUE(state.undo_room.empty());
    }
}

}  // namespace
}  // namespace rw
