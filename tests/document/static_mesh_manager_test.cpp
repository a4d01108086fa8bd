/*
 * Tests ornament editing in static mesh mode: clicks through ViewClick that add, move or pick
 * ornaments, and the Replace, Rotate, Turn and Delete operations on the room's current ornament.
 * The fixture sets up one 8 x 8 room and a tool panel whose values (mesh 3, lift 2, alignment 4,
 * colour 10, 20, 30, rotation 5) are what a new ornament should take. current_ornament counts from
 * one, so 0 or a value past ornament_count means there is no current ornament. With none, every
 * operation is expected to leave the room byte for byte alone.
 */
#include "document/static_mesh_manager.h"

#include "document/view_clicks.h"
#include "edit_fixture.h"

namespace rw {
namespace {

constexpr Modifiers kNone{};
constexpr Modifiers kShift{true, false, false};
constexpr Modifiers kCtrl{false, true, false};

// Named after the suite so TEST_F reads as it; tools holds the manager's values and ctx the edit
// context every call works through.
struct StaticMeshManager : test::EditFixture {
    StaticMeshManager() {
        add_room(8, 8);
        scene.edit_mode = kStaticMeshMode;
        tools.mesh_count = 5;
        tools.selected_mesh = 3;
        tools.high = 2;
        tools.alignment = 4;
        tools.red = 10, tools.green = 20, tools.blue = 30;
        tools.ornament_rotation = 5;
    }
    EditResult click(int c, int r, Modifiers m) {
        // Turns a column and row into the view's pick name for a sector, using the current room's
        // row count, and sends it as a click.
        return ViewClick(ctx, sector_pick_name(c, r, current_room(ctx).rows), true, m);
    }
    Room& here() { return current_room(ctx); }
    // Puts n ornaments with meshes 0, 1, ... on sector (2, 2), rotations 0, 1, ...
    void put_ornaments(int n) {
        for (int i = 0; i < n; ++i) {
            // Each slot is reset first so fields left from an earlier step cannot leak into the
            // ornament.
            Ornament& o = here().ornaments[static_cast<size_t>(i)];
            o = Ornament{};
            // i % 8 keeps the rotation within the eight positions a turn uses.
            o.mesh = i, o.row = 2, o.column = 2, o.rotation = i % 8;
        }
        here().ornament_count = n;
    }
};

TEST_F(StaticMeshManager, AClickOnASectorAddsTheManagersOrnamentAndMakesItCurrent) {
    put_ornaments(2);
    const EditResult result = click(4, 6, kNone);
    // With two ornaments already there, the new one lands at index 2 and becomes current number 3.
    ASSERT_EQ(here().ornament_count, 3);
    const Ornament& o = here().ornaments[2];
    EXPECT_EQ(o.mesh, 3);
    // The click's first argument is the column and its second the row, so (4, 6) gives row 6,
    // column 4.
    EXPECT_EQ(o.row, 6);
    EXPECT_EQ(o.column, 4);
    EXPECT_EQ(o.lift, 2);
    EXPECT_EQ(o.rotation, 5);
    EXPECT_EQ(o.alignment, 4);
    EXPECT_EQ(o.red, 10);
    EXPECT_EQ(o.green, 20);
    EXPECT_EQ(o.blue, 30);
    EXPECT_EQ(here().current_ornament, 3);
    EXPECT_EQ(state.selected_column, 4);
    EXPECT_EQ(state.selected_row, 6);
    EXPECT_TRUE(result.redraw);
    EXPECT_TRUE(result.changed);
    EXPECT_TRUE(state.undo_room.empty());  // ornaments are not undoable
}

TEST_F(StaticMeshManager, ValuesBeyondTheControlsAreHeldToTheirRanges) {
    // Each value is pushed past its control's end so the stored ornament shows how it was held.
    tools.red = -50, tools.green = 1000, tools.blue = -3;
    tools.alignment = 9, tools.ornament_rotation = 12;
    click(4, 6, kNone);
    const Ornament& o = here().ornaments[0];
    EXPECT_EQ(o.red, -1);
    EXPECT_EQ(o.green, 31);
    EXPECT_EQ(o.blue, 0);
    EXPECT_EQ(o.alignment, 4);
    EXPECT_EQ(o.rotation, 7);
}

TEST_F(StaticMeshManager, AnOrnamentLikeOneOnTheSectorIsRefusedWhateverItsColour) {
    // Colour is not part of the duplicate check, so this second click on the same sector with new
    // colours is refused with kDuplicatedOrnament.
    click(4, 6, kNone);
    tools.red = 1, tools.green = 2, tools.blue = 3;
    const EditResult again = click(4, 6, kNone);
    EXPECT_EQ(here().ornament_count, 1);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0], kDuplicatedOrnament);
    EXPECT_FALSE(again.changed);
    // Any one of the compared fields makes it another ornament.
    struct Case {
        const char* what;
        // A pointer to member lets one loop change a single ToolValues field per case.
        int32_t ToolValues::*field;
        int32_t value;
    };
    const Case cases[] = {{"mesh", &ToolValues::selected_mesh, 4},
                          {"lift", &ToolValues::high, 3},
                          {"rotation", &ToolValues::ornament_rotation, 6},
                          {"alignment", &ToolValues::alignment, 0}};
    int expected = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The tools are restored after each case so only one compared field differs from the first
        // ornament at a time, and each such click adds one.
        const ToolValues saved = tools;
        tools.*c.field = c.value;
        click(4, 6, kNone);
        EXPECT_EQ(here().ornament_count, ++expected);
        tools = saved;
    }
    click(5, 6, kNone);  // another sector
    EXPECT_EQ(here().ornament_count, expected + 1);
}

TEST_F(StaticMeshManager, TheFortyFirstOrnamentIsRefused) {
    // 39 ornaments plus this click fill the room to 40 with no message; the next click must be
    // refused.
    put_ornaments(39);
    click(4, 6, kNone);
    EXPECT_EQ(here().ornament_count, 40);
    EXPECT_TRUE(messages.messages.empty());
    // A full copy of the room so the refused click can be checked to change no byte.
    const Room before = here();
    const EditResult result = click(5, 6, kNone);
    EXPECT_EQ(here().ornament_count, 40);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0], kTooManyOrnaments);
    EXPECT_TRUE(same_bytes(here(), before));
    EXPECT_FALSE(result.changed);
}

TEST_F(StaticMeshManager, NothingIsAddedWithoutASelectedMesh) {
    for (const auto& [count, selected] : {std::pair{0, -1}, {0, 0}, {5, -1}, {5, 5}}) {
        SCOPED_TRACE(testing::Message() << count << " meshes, line " << selected);
        tools.mesh_count = count, tools.selected_mesh = selected;
        const EditResult result = click(4, 6, kNone);
        EXPECT_EQ(here().ornament_count, 0);
        EXPECT_TRUE(messages.messages.empty());
        EXPECT_FALSE(result.changed);
        // A redraw is still asked for although nothing is added.
        EXPECT_TRUE(result.redraw);
    }
}

TEST_F(StaticMeshManager, AShiftClickMovesTheCurrentOrnamentOnly) {
    put_ornaments(3);
    // current_ornament 2 is index 1, so only ornaments[1] moves to column 7, row 5 and
    // ornaments[0] keeps column 2.
    here().current_ornament = 2;
    click(7, 5, kShift);
    EXPECT_EQ(here().ornaments[1].column, 7);
    EXPECT_EQ(here().ornaments[1].row, 5);
    EXPECT_EQ(here().ornaments[0].column, 2);
    EXPECT_EQ(here().ornament_count, 3);
    // 0, a number past the count of 3, and a negative number all mean no current ornament, so a
    // shift-click must change nothing.
    for (const int current : {0, 4, -2}) {
        SCOPED_TRACE(current);
        here().current_ornament = current;
        const Room before = here();
        const EditResult result = click(3, 3, kShift);
        EXPECT_TRUE(same_bytes(here(), before));
        EXPECT_FALSE(result.changed);
    }
}

TEST_F(StaticMeshManager, OtherModifiersOnASectorOnlyPickIt) {
    put_ornaments(1);
    here().current_ornament = 1;
    const Room before = here();
    // Ctrl alone, the third flag alone, and Shift with Ctrl are each expected to pick the sector
    // and leave the ornaments alone.
    for (const Modifiers m : {kCtrl, Modifiers{false, false, true}, Modifiers{true, true, false}}) {
        click(6, 3, m);
        EXPECT_TRUE(same_bytes(here(), before));
        EXPECT_EQ(state.selected_column, 6);
        EXPECT_EQ(state.selected_row, 3);
    }
}

TEST_F(StaticMeshManager, AClickOnAnOrnamentMakesItCurrentAndWithCtrlLoadsTheManager) {
    put_ornaments(3);
    Ornament& o = here().ornaments[1];
    o.mesh = 4, o.lift = 7, o.alignment = 2, o.red = -1, o.green = 5, o.blue = 6, o.rotation = 3;
    const ToolValues before = tools;
    // 4002 is the pick name of the second ornament, as the expected current_ornament of 2 shows;
    // without Ctrl the tools stay as they were.
    EditResult result = ViewClick(ctx, 4002, true, kNone);
    EXPECT_EQ(here().current_ornament, 2);
    EXPECT_TRUE(result.changed);  // current_ornament is stored with the room
    EXPECT_FALSE(result.refresh_tools);
    EXPECT_EQ(tools.selected_mesh, before.selected_mesh);
    result = ViewClick(ctx, 4002, true, kCtrl);
    EXPECT_TRUE(result.refresh_tools);
    EXPECT_TRUE(result.redraw);
    EXPECT_EQ(tools.selected_mesh, 4);
    EXPECT_EQ(tools.high, 7);
    EXPECT_EQ(tools.alignment, 2);
    EXPECT_EQ(tools.red, -1);
    EXPECT_EQ(tools.green, 5);
    EXPECT_EQ(tools.blue, 6);
    EXPECT_EQ(tools.ornament_rotation, 3);
    // A mesh the list does not hold selects no line.
    o.mesh = 5;
    ViewClick(ctx, 4002, true, kCtrl);
    EXPECT_EQ(tools.selected_mesh, -1);
}

TEST_F(StaticMeshManager, ANameBeyondTheRoomsOrnamentsPicksNothing) {
    put_ornaments(3);
    here().current_ornament = 1;
    const ToolValues before = tools;
    // With three ornaments 4004 and 4040 lie past the last one, 4999 further, and 3000 and 0 are
    // not ornament names at all; nothing is picked, so no redraw.
    for (const int32_t name : {4004, 4040, 4999, 3000, 0}) {
        SCOPED_TRACE(name);
        const EditResult result = ViewClick(ctx, name, true, kCtrl);
        EXPECT_EQ(here().current_ornament, 1);
        EXPECT_EQ(tools.selected_mesh, before.selected_mesh);
        EXPECT_FALSE(result.redraw);
    }
}

TEST_F(StaticMeshManager, ReplacePutsTheManagersValuesOnTheCurrentOrnamentWhereItStands) {
    put_ornaments(2);
    here().current_ornament = 1;
    const EditResult result = ReplaceOrnament(ctx);
    // current_ornament 1 is index 0; it keeps its row and column 2, 2 from put_ornaments while the
    // manager's values replace all the rest.
    const Ornament& o = here().ornaments[0];
    EXPECT_EQ(o.mesh, 3);
    EXPECT_EQ(o.lift, 2);
    EXPECT_EQ(o.alignment, 4);
    EXPECT_EQ(o.rotation, 5);
    EXPECT_EQ(o.red, 10);
    EXPECT_EQ(o.green, 20);
    EXPECT_EQ(o.blue, 30);
    EXPECT_EQ(o.row, 2);
    EXPECT_EQ(o.column, 2);
    EXPECT_EQ(here().ornaments[1].mesh, 1);
    EXPECT_TRUE(result.changed);
    EXPECT_TRUE(result.redraw);
}

TEST_F(StaticMeshManager, RotateTurnsByOneEighthAndEightTimesIsAFullTurn) {
    put_ornaments(3);
    here().current_ornament = 3;
    here().ornaments[2].rotation = 6;
    // Starting from 6, each call adds one and wraps 7 to 0, so eight calls bring it back to 6; the
    // tools' rotation follows every step.
    const int expected[] = {7, 0, 1, 2, 3, 4, 5, 6};
    for (const int want : expected) {
        const EditResult result = RotateOrnament(ctx);
        EXPECT_EQ(here().ornaments[2].rotation, want);
        EXPECT_EQ(tools.ornament_rotation, want);
        EXPECT_TRUE(result.refresh_tools);
        EXPECT_TRUE(result.changed);
    }
    // Only the current ornament turns.
    EXPECT_EQ(here().ornaments[0].rotation, 0);
}

TEST_F(StaticMeshManager, TurnAddsTwoAndWrapsPastSevenToZero) {
    put_ornaments(1);
    here().current_ornament = 1;
    // Turn adds two, but any result past 7 becomes 0 rather than wrapping: 7 gives 0, not 1, and
    // out-of-range 40 and -9 also give 0.
    for (const auto& [from, to] : {std::pair{0, 2}, {5, 7}, {6, 0}, {7, 0}, {40, 0}, {-9, 0}}) {
        SCOPED_TRACE(from);
        here().ornaments[0].rotation = from;
        TurnOrnament(ctx);
        EXPECT_EQ(here().ornaments[0].rotation, to);
        EXPECT_EQ(tools.ornament_rotation, to);
    }
}

TEST_F(StaticMeshManager, DeleteMovesTheLastOrnamentIntoTheCurrentOnesPlace) {
    struct Case {
        int count, current;
        int want_current;
        std::vector<int> meshes;  // left in the room, in order
    };
    // Traced with meshes 0, 1, 2: current 1 gets the last (mesh 2) moved into index 0, leaving {2,
    // 1} with current still 1; current 3 is the last itself, so it goes and current drops to 2; a
    // lone ornament leaves none and current 0.
    const Case cases[] = {{3, 1, 1, {2, 1}}, {3, 3, 2, {0, 1}}, {1, 1, 0, {}}, {3, 2, 2, {0, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " ornaments, current " << c.current);
        // put_ornaments resets the count each case, so no case depends on an earlier delete.
        put_ornaments(c.count);
        here().current_ornament = c.current;
        const EditResult result = DeleteOrnament(ctx);
        EXPECT_TRUE(result.changed);
        EXPECT_EQ(here().current_ornament, c.want_current);
        ASSERT_EQ(here().ornament_count, static_cast<int>(c.meshes.size()));
        for (size_t i = 0; i < c.meshes.size(); ++i)
            EXPECT_EQ(here().ornaments[i].mesh, c.meshes[i]);
    }
}

TEST_F(StaticMeshManager, TheButtonsDoNothingWithoutACurrentOrnamentOfTheRoom) {
    using Operation = EditResult (*)(EditContext&);
    const std::pair<const char*, Operation> operations[] = {{"Replace", ReplaceOrnament},
                                                            {"Rotate", RotateOrnament},
                                                            {"Turn", TurnOrnament},
                                                            {"Delete", DeleteOrnament}};
    struct Case {
        int count, current;
    };
    // Current 0, past the count (4 and 40), negative, and an empty room with current 1 or 0.
    const Case cases[] = {{3, 0}, {3, 4}, {3, 40}, {3, -1}, {0, 1}, {0, 0}};
    for (const auto& [name, operation] : operations) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << name << " with " << c.count << " ornaments, current " << c.current);
            put_ornaments(c.count);
            here().current_ornament = c.current;
            const Room before = here();
            const EditResult result = operation(ctx);
            EXPECT_TRUE(same_bytes(here(), before));
            EXPECT_FALSE(result.changed);
            EXPECT_FALSE(result.redraw);
        }
    }
    // Replace also needs a selected mesh.
    put_ornaments(2);
    here().current_ornament = 1;
    // -1 means no selected mesh.
    tools.selected_mesh = -1;
    const Room before = here();
    ReplaceOrnament(ctx);
    EXPECT_TRUE(same_bytes(here(), before));
}

}  // namespace
}  // namespace rw
