/*
 * Tests how ViewClick handles sector picks while editing sectors. The fixture builds two rooms,
 * makes the 10 by 10 room 2 current, and sets tool values that differ from every sector default,
 * so any field a click writes can be seen. Each test clicks through a pick name built from a
 * column and a row, then checks sector fields, tool values, the undo snapshot and the EditResult
 * flags. The modifiers choose the action: none stamps the floor, Shift stamps the ceiling, Ctrl
 * copies, and Alt or Alt+Shift pastes. Shift+Ctrl places a portal view, Shift+Ctrl+Alt sets Lara's
 * start, and Ctrl+Alt does nothing. Pick 3000 swaps in the neighbour room, and other picks change
 * nothing.
 */
#include "document/sector_click.h"

#include <vector>

#include "document/sector_stamps.h"
#include "document/shape_table.h"
#include "document/view_clicks.h"
#include "edit_fixture.h"

namespace rw {
namespace {

// Each constant lists its flags in the order shift, ctrl, alt, so kAltShift is {true, false,
// true}.
constexpr Modifiers kNone{};
constexpr Modifiers kShift{true, false, false};
constexpr Modifiers kCtrl{false, true, false};
constexpr Modifiers kAlt{false, false, true};
constexpr Modifiers kAltShift{true, false, true};
constexpr Modifiers kShiftCtrl{true, true, false};
constexpr Modifiers kShiftCtrlAlt{true, true, true};
constexpr Modifiers kCtrlAlt{false, true, true};

// Builds a trace label such as "Shift Ctrl " (with a trailing space), or "none" when no flag is
// set, so a failing loop pass names its modifiers.
std::string describe(Modifiers m) {
    std::string s = m.shift ? "Shift " : "";
    if (m.ctrl) s += "Ctrl ";
    if (m.alt) s += "Alt ";
    return s.empty() ? "none" : s;
}

// Compares all sizeof(Sector) bytes, padding included, so a match proves that a sector the click
// should not touch kept every field.
bool same_sector(const Sector& a, const Sector& b) {
    return std::memcmp(&a, &b, sizeof(Sector)) == 0;
}

struct SectorClick : test::EditFixture {
    SectorClick() {
        add_room(8, 6, 4);    // room 1: 8 columns, 6 rows
        add_room(10, 10, 3);  // room 2, current
        // Tool values that differ from every sector's defaults.
        tools.high_sel = 2;
        tools.room_side = 1;
        tools.climb_front = tools.climb_left = tools.climb_ceiling = true;
        tools.death = true;
        // The walls carry a bit above the low 16. The front wall keeps the full 0x10022, while the
        // other three sides keep only 0x22, so the tests can tell them apart.
        tools.top_floor = 21, tools.wall_floor = 0x10022;
        tools.top_ceiling = 23, tools.wall_ceiling = 0x10024;
        state.current_shape = 6;
        // Choice 2 shows up as the sector's step_sound 2 after a floor stamp.
        state.step_sound_choice = 2;
    }
    // Turns a column and row into the view's pick name; sector_pick_name also needs the current
    // room's row count. The true argument is the one every editing click here uses, and a click
    // with false is checked below to do nothing.
    EditResult click(int c, int r, Modifiers m) {
        return ViewClick(ctx, sector_pick_name(c, r, current_room(ctx).rows), true, m);
    }
    // Returns the room by value, so the state before a click can be compared byte for byte with
    // the state after it.
    Room room_copy() { return current_room(ctx); }
};

TEST_F(SectorClick, APlainClickStampsEveryFloorGroup) {
    const EditResult result = click(4, 5, kNone);
    const Sector& s = sector(4, 5);
    EXPECT_EQ(s.floor_base, 2);
    EXPECT_EQ(s.floor_raise, 0);
    EXPECT_EQ(s.floor_front, 2);
    EXPECT_EQ(s.floor_back, 4);
    // Only the flags set in the fixture are written: room_side and climb_front/left become 1,
    // while room_below and climb_back/right stay 0.
    EXPECT_EQ(s.room_side, 1);
    EXPECT_EQ(s.room_below, 0);
    EXPECT_EQ(s.climb_front, 1);
    EXPECT_EQ(s.climb_back, 0);
    EXPECT_EQ(s.climb_left, 1);
    EXPECT_EQ(s.climb_right, 0);
    EXPECT_EQ(s.step_sound, 2);
    EXPECT_EQ(s.death, 1);
    // Both floor texture slots take top_floor, 21.
    EXPECT_EQ(s.floor_texture, 21);
    EXPECT_EQ(s.floor_texture2, 21);
    EXPECT_EQ(s.floor_wall_front, 0x10022);
    EXPECT_EQ(s.floor_wall_back, 0x22);  // the three other sides hold 16 bits
    EXPECT_EQ(s.floor_wall_left, 0x22);
    EXPECT_EQ(s.floor_wall_right, 0x22);
    // Nothing of the ceiling.
    EXPECT_EQ(s.ceiling_base, 0);
    EXPECT_EQ(s.room_above, 0);
    EXPECT_EQ(s.climb_ceiling, 0);
    // Texture 3 and wall 4 are what the sector held before the click, so the ceiling stayed
    // untouched.
    EXPECT_EQ(s.ceiling_texture, 3);
    EXPECT_EQ(s.ceiling_wall_left, 4);
    EXPECT_EQ(state.selected_column, 4);
    EXPECT_EQ(state.selected_row, 5);
    EXPECT_EQ(result.status[0], "Column:4 Row:5");
    EXPECT_TRUE(result.redraw);
    EXPECT_TRUE(result.changed);
    // The whole click counts as one modification.
    EXPECT_EQ(state.modification_count, 1u);
}

TEST_F(SectorClick, AShiftClickStampsTheCeilingGroupsOnly) {
    // Side 0 with above 1 names room 1, which exists and is not current, so the portal check
    // passes and the ceiling stamp goes ahead.
    tools.room_side = 0, tools.room_above = 1;
    state.current_shape = kWallShape;
    tools.high_sel = 9;
    // The flags read in the order front, back, left, right: front and left take the tool's wall
    // texture, while back and right keep the sector's own 4.
    tools.apply_texture_at = {true, false, true, false};
    const Sector before = sector(4, 5);
    click(4, 5, kShift);
    const Sector& s = sector(4, 5);
    EXPECT_EQ(s.ceiling_base, 3);  // the room's height
    EXPECT_EQ(s.room_above, 1);
    EXPECT_EQ(s.climb_ceiling, 1);
    EXPECT_EQ(s.ceiling_texture, 23);
    EXPECT_EQ(s.ceiling_texture2, 23);
    // The front wall keeps the bit above 16, and the left side gets only the low 0x24.
    EXPECT_EQ(s.ceiling_wall_front, 0x10024);
    EXPECT_EQ(s.ceiling_wall_back, 4);  // "Apply texture at Back" unchecked
    EXPECT_EQ(s.ceiling_wall_left, 0x24);
    EXPECT_EQ(s.ceiling_wall_right, 4);
    // Step sound and death belong to the floor stamp.
    EXPECT_EQ(s.step_sound, before.step_sound);
    EXPECT_EQ(s.death, before.death);
    EXPECT_EQ(s.climb_front, before.climb_front);
    EXPECT_EQ(s.floor_base, before.floor_base);
    EXPECT_EQ(s.floor_texture, before.floor_texture);
}

// Each switch is tried off and then on. A plain click and a Shift click both run, so the floor and
// ceiling stamps both apply, and each group must stay equal to its earlier value exactly when its
// switch is off.
TEST_F(SectorClick, EachSwitchOffLeavesItsGroupAsItWas) {
    struct Case {
        const char* name;
        // A pointer to the put_ switch this case flips.
        bool ToolValues::*put;
        std::vector<int> (*floor_group)(const Sector&);
        // Null for Step Sounds and Death, which have no ceiling part.
        std::vector<int> (*ceiling_group)(const Sector&);
    };
    const Case cases[] = {
        {"Shapes", &ToolValues::put_shapes,
         [](const Sector& s) {
             return std::vector<int>{s.floor_base, s.floor_front, s.floor_back};
         },
         [](const Sector& s) {
             return std::vector<int>{s.ceiling_base, s.ceiling_front};
         }},
        {"Portals", &ToolValues::put_portals,
         [](const Sector& s) {
             return std::vector<int>{s.room_side, s.room_below};
         },
         [](const Sector& s) { return std::vector<int>{s.room_above}; }},
        {"Climb Walls", &ToolValues::put_climb_walls,
         [](const Sector& s) {
             return std::vector<int>{s.climb_front, s.climb_left};
         },
         [](const Sector& s) { return std::vector<int>{s.climb_ceiling}; }},
        {"Step Sounds", &ToolValues::put_step_sounds,
         [](const Sector& s) { return std::vector<int>{s.step_sound}; }, nullptr},
        {"Death", &ToolValues::put_death, [](const Sector& s) { return std::vector<int>{s.death}; },
         nullptr},
        {"Textures", &ToolValues::put_textures,
         [](const Sector& s) {
             return std::vector<int>{s.floor_texture, s.floor_texture2, s.floor_wall_front,
                                     s.floor_wall_right};
         },
         [](const Sector& s) {
             return std::vector<int>{s.ceiling_texture, s.ceiling_wall_front, s.ceiling_wall_back};
         }},
    };
    // Portal values that all pass the check. They differ from the sector defaults so the Portals
    // group can be seen to change.
    tools.room_side = 0, tools.room_above = 1, tools.room_below = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool on : {false, true}) {
            SCOPED_TRACE(on ? "on" : "off");
            // Puts room 2's sectors back in their starting state, so each pass compares against
            // the same defaults.
            InitRoomSectors(doc, 2);
            tools.*c.put = on;
            const Sector before = sector(5, 5);
            click(5, 5, kNone);
            click(5, 5, kShift);
            EXPECT_EQ(c.floor_group(sector(5, 5)) == c.floor_group(before), !on);
            if (c.ceiling_group != nullptr) {
                EXPECT_EQ(c.ceiling_group(sector(5, 5)) == c.ceiling_group(before), !on);
            }
        }
    }
}

TEST_F(SectorClick, ReplicateCoversABlockClippedAtTheRoomEdge) {
    // The click's column and row, the replicate counts, and the last column and row the stamp
    // should reach.
    struct Case {
        int c, r, replicate_columns, replicate_rows, last_c, last_r;
    };
    // For example, 9,9 with 3 by 3 would reach 11,11 but stops at the room's edge, 10,10. 4,2 with
    // 2 by 3 covers columns 4-5 and rows 2-4.
    const Case cases[] = {
        {9, 9, 3, 3, 10, 10},   {1, 1, 32, 32, 10, 10},
        {4, 2, 2, 3, 5, 4},     {5, 2, 0, -4, 5, 2},  // below the spin's range: one sector
        {3, 3, 1000, 2, 10, 4},                       // above it: the rest of the room
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.c << "," << c.r << " x " << c.replicate_columns << ","
                                        << c.replicate_rows);
        InitRoomSectors(doc, 2);
        const Room before = room_copy();
        tools.replicate_columns = c.replicate_columns;
        tools.replicate_rows = c.replicate_rows;
        click(c.c, c.r, kNone);
        for (int col = 1; col <= 10; ++col) {
            for (int row = 1; row <= 10; ++row) {
                const bool inside = col >= c.c && col <= c.last_c && row >= c.r && row <= c.last_r;
                // Stamped sectors are recognised by floor texture 21 from top_floor. Every other
                // sector must match its earlier bytes exactly.
                EXPECT_EQ(sector(col, row).floor_texture == 21, inside)
                    << "column " << col << " row " << row;
                if (!inside) {
                    EXPECT_TRUE(same_sector(sector(col, row), before.sector(col, row)));
                }
            }
        }
    }
}

TEST_F(SectorClick, AFullRoomOfThirtyTwoByThirtyTwoIsStampedAtOnce) {
    // The new room becomes current. It is 32 by 32, so a 32 by 32 replicate from 1,1 must reach
    // every sector.
    add_room(32, 32, 5);
    tools.replicate_columns = tools.replicate_rows = 32;
    click(1, 1, kNone);
    for (int col = 1; col <= 32; ++col)
        for (int row = 1; row <= 32; ++row)
            ASSERT_EQ(sector(col, row).floor_base, 2) << col << "," << row;
}

TEST_F(SectorClick, ACtrlClickCopiesTheFirstSectorAndLoadsTheToolsByTheSwitches) {
    // A reference into the room, so these writes shape the sector that Ctrl copies.
    Sector& source = sector(3, 3);
    source.room_above = 0, source.room_side = 0, source.room_below = 1;
    source.climb_back = source.climb_right = 1;
    source.step_sound = 3;
    source.death = 0;
    source.floor_texture = 31, source.floor_wall_front = 32;
    source.ceiling_texture = 33, source.ceiling_wall_front = 34;
    // Although 4,4 lies inside the 3 by 3 replicate block, Ctrl copies only the clicked sector.
    sector(4, 4).floor_texture = 99;  // inside the replicate range, never copied
    tools.replicate_columns = tools.replicate_rows = 3;
    tools.room_side = 0;  // the spins as they were before the copy
    for (const bool switches : {false, true}) {
        SCOPED_TRACE(switches ? "switches on" : "switches off");
        // All five switches move together: off, the tools keep their values; on, they load the
        // copied sector's.
        tools.put_portals = tools.put_climb_walls = tools.put_step_sounds = tools.put_death =
            tools.put_textures = switches;
        const ToolValues before_tools = tools;
        const Room before = room_copy();
        const EditResult result = click(3, 3, kCtrl);
        EXPECT_TRUE(same_sector(state.sector_clipboard, source));
        // The room stays unchanged, yet the undo snapshot is still taken, and it equals the room.
        EXPECT_TRUE(same_bytes(current_room(ctx), before));
        EXPECT_TRUE(same_bytes(state.undo_room, before));
        EXPECT_EQ(result.status[0], "Column:3 Row:3 copied");
        EXPECT_TRUE(result.refresh_tools);
        EXPECT_TRUE(result.redraw);
        EXPECT_FALSE(result.changed);
        // With switches on, each tool takes the source value, e.g. climb_front false and step
        // sound choice 3. The texture tools are gated by put_textures just like the other groups.
        EXPECT_EQ(tools.room_below, switches ? 1 : before_tools.room_below);
        EXPECT_EQ(tools.climb_back, switches);
        EXPECT_EQ(tools.climb_front, switches ? false : before_tools.climb_front);
        EXPECT_EQ(state.step_sound_choice, switches ? 3 : 2);
        EXPECT_EQ(tools.death, switches ? false : before_tools.death);
        EXPECT_EQ(tools.top_floor, switches ? 31 : 21);
        EXPECT_EQ(tools.wall_floor, switches ? 32 : 0x10022);
        EXPECT_EQ(tools.top_ceiling, switches ? 33 : 23);
        EXPECT_EQ(tools.wall_ceiling, switches ? 34 : 0x10024);
    }
}

TEST_F(SectorClick, ACopiedSectorWithSideAndVerticalPortalsLoadsThemAsTheSpinsWouldTakeThem) {
    // The spins clear each other as they are filled in the order above, side, below.
    struct Case {
        int above, side, below;
        int32_t want_above, want_side, want_below;
    };
    // Trace for 2,1,0: above 2 is set, then side 1 clears it, giving 0,1,0. For 0,1,2: side 1 is
    // set, then below 2 clears the side, giving 0,0,2. Below does not clear above, so 2,0,1 stays
    // as stored.
    const Case cases[] = {
        {2, 0, 1, 2, 0, 1},
        {2, 1, 0, 0, 1, 0},
        {0, 1, 2, 0, 0, 2},
        {0, 200, 0, 0, 150, 0},  // a stored byte beyond the spin's range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.above << " " << c.side << " " << c.below);
        Sector& s = sector(5, 5);
        s.room_above = static_cast<uint8_t>(c.above);
        s.room_side = static_cast<uint8_t>(c.side);
        s.room_below = static_cast<uint8_t>(c.below);
        // Every spin starts at 1, so a spin that reads 0 was cleared by the loading order rather
        // than left over.
        tools.room_above = tools.room_side = tools.room_below = 1;
        click(5, 5, kCtrl);
        EXPECT_EQ(tools.room_above, c.want_above);
        EXPECT_EQ(tools.room_side, c.want_side);
        EXPECT_EQ(tools.room_below, c.want_below);
    }
}

TEST_F(SectorClick, AltPastesTheFloorHalfAndAltShiftTheCeilingHalfOverTheReplicateRange) {
    Sector clip{};
    clip.floor_base = 1, clip.floor_right = 3, clip.floor_split = 2;
    clip.room_side = 1, clip.room_below = 1, clip.room_above = 1;
    clip.climb_left = 1, clip.climb_ceiling = 1, clip.step_sound = 3, clip.death = 1;
    clip.floor_texture2 = 41, clip.floor_wall_left = 42, clip.floor_portal_triangle = 1;
    clip.ceiling_base = 2, clip.ceiling_split = 1, clip.ceiling_texture = 43;
    clip.ceiling_wall_left = 44, clip.ceiling_portal_triangle = 1;
    // These two fields are set so the test can check that neither half pastes them.
    clip.selected = 1, clip.climb_mask = 9;
    // The paste covers columns 4 and 5 of row 4; column 6 is checked to stay as it was.
    tools.replicate_columns = 2;
    for (const bool with_above : {false, true}) {
        for (const bool ceiling : {false, true}) {
            SCOPED_TRACE(testing::Message() << (ceiling ? "Alt+Shift" : "Alt")
                                            << (with_above ? " room_above set" : ""));
            current_room(ctx).sectors.fill(Sector{});  // the portal triangles too
            InitRoomSectors(doc, 2);
            // room_above is pasted only with the ceiling half, and only when the clipboard holds a
            // room.
            clip.room_above = with_above ? 1 : 0;
            state.sector_clipboard = clip;
            const Sector before = sector(4, 4);
            const Sector beside = sector(6, 4);
            const EditResult result = click(4, 4, ceiling ? kAltShift : kAlt);
            EXPECT_TRUE(result.changed);
            for (const int col : {4, 5}) {
                const Sector& s = sector(col, 4);
                // The floor half writes side and below portals together, both 1, with none of the
                // spins' clearing. In the ceiling case the floor fields keep their earlier values,
                // such as texture2 1 and wall 2.
                EXPECT_EQ(s.floor_base, ceiling ? before.floor_base : 1);
                EXPECT_EQ(s.floor_right, ceiling ? 0 : 3);
                EXPECT_EQ(s.floor_split, ceiling ? 0 : 2);
                EXPECT_EQ(s.room_side, ceiling ? 0 : 1);
                EXPECT_EQ(s.room_below, ceiling ? 0 : 1);
                EXPECT_EQ(s.climb_left, ceiling ? 0 : 1);
                EXPECT_EQ(s.step_sound, ceiling ? 0 : 3);
                EXPECT_EQ(s.death, ceiling ? 0 : 1);
                EXPECT_EQ(s.floor_texture2, ceiling ? 1 : 41);
                EXPECT_EQ(s.floor_wall_left, ceiling ? 2 : 42);
                EXPECT_EQ(s.floor_portal_triangle, ceiling ? 0 : 1);
                EXPECT_EQ(s.room_above, ceiling && with_above ? 1 : 0);
                EXPECT_EQ(s.climb_ceiling, ceiling ? 1 : 0);
                EXPECT_EQ(s.ceiling_base, ceiling ? 2 : 0);
                EXPECT_EQ(s.ceiling_split, ceiling ? 1 : 0);
                EXPECT_EQ(s.ceiling_texture, ceiling ? 43 : 3);
                EXPECT_EQ(s.ceiling_wall_left, ceiling ? 44 : 4);
                EXPECT_EQ(s.ceiling_portal_triangle, ceiling ? 1 : 0);
                // Neither half carries the selection mark or the build's climb mask.
                EXPECT_EQ(s.selected, 0);
                EXPECT_EQ(s.climb_mask, 0);
            }
            EXPECT_TRUE(same_sector(sector(6, 4), beside));
        }
    }
}

TEST_F(SectorClick, ShiftCtrlPlacesTheSelectedPortalViewAndNothingWithoutOne) {
    Room& room = current_room(ctx);
    // Three portal views exist, so portal_line values 0 to 2 are the only ones that name one.
    room.portal_view_count = 3;
    room.portal_views[1].row = room.portal_views[1].column = 0;
    tools.replicate_columns = tools.replicate_rows = 4;
    tools.portal_line = 1;
    const EditResult placed = click(6, 7, kShiftCtrl);
    // View 1 takes the clicked row 7 and column 6; views 0 and 2 keep row 0.
    EXPECT_EQ(room.portal_views[1].row, 7);
    EXPECT_EQ(room.portal_views[1].column, 6);
    EXPECT_EQ(room.portal_views[0].row, 0);
    EXPECT_EQ(room.portal_views[2].row, 0);
    EXPECT_TRUE(placed.changed);
    EXPECT_TRUE(placed.redraw);
    // The replicate range is ignored: 7,8 lies inside the 4 by 4 block yet keeps floor texture 1.
    EXPECT_EQ(sector(7, 8).floor_texture, 1);  // nothing stamped
    // -1 is below the range; 3 equals the count, so no such view exists. Each leaves the room
    // byte-identical and reports no change.
    for (const int line : {-1, 3, 19, 25}) {
        SCOPED_TRACE(line);
        tools.portal_line = line;
        const Room before = room_copy();
        const EditResult result = click(2, 2, kShiftCtrl);
        EXPECT_TRUE(same_bytes(current_room(ctx), before));
        EXPECT_FALSE(result.changed);
    }
}

TEST_F(SectorClick, ShiftCtrlAltPutsLarasStartOnTheSector) {
    tools.replicate_columns = tools.replicate_rows = 3;
    const Room before = room_copy();
    const EditResult result = click(6, 7, kShiftCtrlAlt);
    // The start records the current room, 2, with the clicked column and row. The replicate size
    // does not matter, and the room's bytes stay as they were.
    EXPECT_EQ(doc.lara_room, 2);
    EXPECT_EQ(doc.lara_column, 6);
    EXPECT_EQ(doc.lara_row, 7);
    EXPECT_TRUE(same_bytes(current_room(ctx), before));
    EXPECT_TRUE(result.changed);
    EXPECT_TRUE(result.redraw);
}

TEST_F(SectorClick, CtrlAltChangesNothing) {
    const Room before = room_copy();
    const EditResult result = click(6, 7, kCtrlAlt);
    EXPECT_TRUE(same_bytes(current_room(ctx), before));
    EXPECT_FALSE(result.changed);
    // Lara's start stays in room 1.
    EXPECT_EQ(doc.lara_room, 1);
}

TEST_F(SectorClick, EveryClickOnASectorTakesOneSnapshotBeforeItChangesAnything) {
    // A nonzero clipboard, and a portal line that names one of one views, so the paste and portal
    // actions have something to do.
    state.sector_clipboard.floor_base = 2;
    tools.portal_line = 0;
    current_room(ctx).portal_view_count = 1;
    tools.replicate_columns = tools.replicate_rows = 3;
    for (const Modifiers m :
         {kNone, kShift, kCtrl, kAlt, kAltShift, kShiftCtrl, kShiftCtrlAlt, kCtrlAlt}) {
        SCOPED_TRACE(describe(m));
        // The snapshot starts out as another room, so a click that skipped the snapshot would
        // leave a mismatch.
        state.undo_room = room(1);  // an older snapshot
        const Room before = room_copy();
        click(3, 3, m);
        // Every combination, even Ctrl+Alt, which changes nothing, stores the room as it was
        // before the click.
        EXPECT_TRUE(same_bytes(state.undo_room, before));
    }
}

TEST_F(SectorClick, RefusedPortalRoomsEndTheClickWithTheFirstSectorsShapeAlone) {
    struct Case {
        const char* what;
        Modifiers modifiers;
        int above, side, below;
    };
    // Room 2 is current and the level holds rooms 1 and 2, so 2, 3 and -1 are refused.
    const Case cases[] = {{"side is the current room", kNone, 0, 2, 0},
                          {"below is not in the level", kNone, 0, 0, 3},
                          {"above is the current room", kShift, 2, 0, 0},
                          {"a negative room", kShift, -1, 0, 0}};
    tools.replicate_columns = tools.replicate_rows = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InitRoomSectors(doc, 2);
        messages.messages.clear();
        tools.room_above = c.above, tools.room_side = c.side, tools.room_below = c.below;
        const Room before = room_copy();
        const EditResult result = click(2, 2, c.modifiers);
        // A refused click posts kInvalidPortalRooms exactly once.
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0], kInvalidPortalRooms);
        const Sector& first = sector(2, 2);
        // The first sector still gets the shape (base 2) on the side the modifiers chose. Its
        // texture stays at 1 or 3 and all its portals read 0; the rest of the 3 by 3 block keeps
        // its earlier bytes.
        EXPECT_EQ(c.modifiers.shift ? first.ceiling_base : first.floor_base, 2);
        EXPECT_EQ(c.modifiers.shift ? first.ceiling_texture : first.floor_texture,
                  c.modifiers.shift ? 3 : 1);
        EXPECT_EQ(first.room_above + first.room_side + first.room_below, 0);
        for (int col = 2; col <= 4; ++col)
            for (int row = 2; row <= 4; ++row)
                if (col != 2 || row != 2) {
                    EXPECT_TRUE(same_sector(sector(col, row), before.sector(col, row)))
                        << col << "," << row;
                }
        // The click still takes its snapshot and reports a change, because the first sector was
        // edited.
        EXPECT_TRUE(same_bytes(state.undo_room, before));
        EXPECT_TRUE(result.redraw);
        EXPECT_TRUE(result.changed);
    }
}

TEST_F(SectorClick, PortalRoomsAreValidWhenNoneOrAnotherRoomOfTheLevel) {
    // Room 3 becomes current, so 1 and 2 are valid; 3 is the current room, and 4, 151 and -1 are
    // outside the level.
    add_room(4, 4);  // room 3, current
    struct Case {
        int above, side, below;
        bool valid;
    };
    const Case cases[] = {{0, 0, 0, true},  {1, 0, 2, true},    {0, 2, 0, true},
                          {3, 0, 0, false}, {0, 3, 0, false},   {0, 0, 3, false},
                          {4, 0, 0, false}, {0, 0, 151, false}, {-1, 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.above << " " << c.side << " " << c.below);
        messages.messages.clear();
        tools.room_above = c.above, tools.room_side = c.side, tools.room_below = c.below;
        EXPECT_EQ(ValidatePortalRooms(ctx), c.valid);
        // Each refusal posts one message; a valid set posts none.
        EXPECT_EQ(messages.messages.size(), c.valid ? 0u : 1u);
    }
}

TEST_F(SectorClick, ThePickOfTheNeighbourSwapsItWithTheCurrentRoom) {
    scene.neighbour_room = 1;
    state.undo_room = room_copy();
    // Pick name 3000 stands for the neighbour room.
    const EditResult result = ViewClick(ctx, 3000, true, kNone);
    EXPECT_EQ(doc.current_room, 1);
    EXPECT_EQ(scene.scene_room, 1);
    EXPECT_EQ(scene.neighbour_room, 2);
    EXPECT_TRUE(state.undo_room.empty());  // the selection handler forgets the old room's edits
    EXPECT_TRUE(result.refresh_tools);
    // Room 1 was made with 8 columns, 6 rows and height 4, and the status shows it as 6x8x4: rows,
    // then columns, then height.
    EXPECT_EQ(result.status[1], "Room#1-->6x8x4");
    EXPECT_FALSE(result.changed);
}

TEST_F(SectorClick, ThePickOfTheNeighbourDoesNothingWithoutANeighbourInTheLevel) {
    // 0, 3, 150 and -1 name no other room in this two-room level. The click then keeps the
    // snapshot, leaves the neighbour as it was and brings no redraw.
    for (const int neighbour : {0, 3, 150, -1}) {
        SCOPED_TRACE(neighbour);
        scene.neighbour_room = neighbour;
        state.undo_room = room_copy();
        const EditResult result = ViewClick(ctx, 3000, true, kNone);
        EXPECT_EQ(doc.current_room, 2);
        EXPECT_EQ(scene.neighbour_room, neighbour);
        EXPECT_FALSE(state.undo_room.empty());
        EXPECT_FALSE(result.redraw);
    }
}

TEST_F(SectorClick, NamesThatPickNoSectorAndOtherButtonsChangeNothing) {
    state.undo_room = room(1);
    const Room before = room_copy();
    for (const int32_t name : {0, 101, 2999, 3001, 4000, 4001, 5000, -5}) {
        for (const Modifiers m : {kNone, kShift, kCtrl}) {
            SCOPED_TRACE(testing::Message() << name << " " << describe(m));
            const EditResult result = ViewClick(ctx, name, true, m);
            EXPECT_FALSE(result.redraw);
            // No first status line is set.
            EXPECT_FALSE(result.status[0]);
        }
    }
    // With false as the third argument, pick 5 brings no redraw either.
    EXPECT_FALSE(ViewClick(ctx, 5, false, kNone).redraw);
    EXPECT_TRUE(same_bytes(current_room(ctx), before));
    EXPECT_TRUE(same_bytes(state.undo_room, room(1)));
    // No pick happened, so the selected row stays 0.
    EXPECT_EQ(state.selected_row, 0);
}

TEST_F(SectorClick, NothingHappensInALevelWithoutRooms) {
    // No rooms exist, while current_room still names room 1. The click must leave room 1's bytes
    // alone and not redraw.
    doc.room_count = 0;
    doc.current_room = 1;
    const Room before = room(1);
    const EditResult result = ViewClick(ctx, 5, true, kNone);
    EXPECT_FALSE(result.redraw);
    EXPECT_TRUE(same_bytes(room(1), before));
}

}  // namespace
}  // namespace rw
